/*
 * Holds the pointer to the installed project, which project() hands out by reference.
 */
#include "platform/Project.h"

#include "platform/RuntimeError.h"

#include <utility>

namespace platform {

namespace {
// Not owned: setProject must replace it before the object it points to dies.
Project* installed = nullptr;
}

Project& project()
{
    if (!installed)
        throw RuntimeError(err::ObjectNotSet);
    return *installed;
}

Project* setProject(Project* project) { return std::exchange(installed, project); }

bool isDevelopmentFolder(const QString& programFolder)
{
    return programFolder.contains(QLatin1String("SOURCE"), Qt::CaseInsensitive);
}

} // namespace platform

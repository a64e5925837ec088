/*
 * Keeps one process-wide pointer to the workspace, which the installer continues to own.
 */
#include "platform/Workspace.h"

#include "platform/RuntimeError.h"

namespace platform {

namespace {
Workspace* installed = nullptr;
}

Workspace& workspace()
{
    if (!installed)
        throw RuntimeError(err::ObjectNotSet);
    return *installed;
}

// Null uninstalls it, after which workspace() throws.
void setWorkspace(Workspace* w) { installed = w; }

bool isDevelopmentFolder(const QString& programFolder)
{
    return programFolder.contains(QLatin1String("SOURCE"), Qt::CaseInsensitive);
}

} // namespace platform

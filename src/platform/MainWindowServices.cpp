/*
 * Holds one bare, unowned pointer that setMainWindow swaps, handing back the previous one so a
 * caller can restore it later.
 */
#include "platform/MainWindowServices.h"

#include "platform/RuntimeError.h"

#include <utility>

namespace platform {

namespace {
MainWindowServices* installed = nullptr;
}

MainWindowServices& mainWindow()
{
    if (!installed)
        throw RuntimeError(err::ObjectNotSet);
    return *installed;
}

MainWindowServices* setMainWindow(MainWindowServices* services) { return std::exchange(installed, services); }

} // namespace platform

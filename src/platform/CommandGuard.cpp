/*
 * Keeps commands from overlapping. While one is running, run refuses another, whereas runEvent
 * still lets work through unless it arrives from inside the event pump.
 */
#include "platform/CommandGuard.h"

#include "platform/DoEvents.h"
#include "platform/MainWindowServices.h"

#include <QScopedValueRollback>

namespace platform {

bool CommandGuard::run(const std::function<void()>& command)
{
    if (running_)
        return false;
    // Ends the command also when it leaves by an exception.
    const QScopedValueRollback running(running_, true);
    command();
    return true;
}

bool CommandGuard::runEvent(const std::function<void()>& work)
{
    if (!running_)
        return run(work);
    if (dropsEvents())
        return false;
    // The outer command has already set running_ and will reset it.
    work();
    return true;
}

bool CommandGuard::dropsEvents() const { return running_ && insideEventPump(); }

bool runUserEvent(const std::function<void()>& work) { return mainWindow().commands().runEvent(work); }

} // namespace platform

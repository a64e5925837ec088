#pragma once

#include "platform/CommandGuard.h"
#include "platform/Environment.h"

#include <QTimer>
#include <functional>

// Delivers `event` the way a user's click reaches the program while a long command works: from
// the event pump that command lets run.
inline void deliverInsideACommandsEventPump(platform::CommandGuard& guard, const std::function<void()>& event)
{
    guard.run([&] {
        QTimer::singleShot(0, event);
        platform::doEvents();
    });
}

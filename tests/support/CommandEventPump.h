#pragma once

#include "platform/CommandGuard.h"
#include "platform/DoEvents.h"

#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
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

// For its lifetime, each time a running command lets events run, closes the child window that
// `window` finds (when it lies in a frame of the MDI area), as a click on its close box or
// Ctrl+F4 would.
class ClosingInsideEventPumps {
public:
    explicit ClosingInsideEventPumps(std::function<QWidget*()> window)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, window = std::move(window)] {
            if (!platform::insideEventPump())
                return;
            QWidget* shown = window();
            if (auto* frame = shown ? qobject_cast<QMdiSubWindow*>(shown->parentWidget()) : nullptr) {
                ++attempts_;
                frame->close();
            }
        });
        timer_.start(0);
    }

    // How often a close was tried: a test that tried none proves nothing.
    int attempts() const { return attempts_; }

private:
    QTimer timer_;
    int attempts_ = 0;
};

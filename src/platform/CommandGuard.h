#pragma once

#include <functional>

namespace platform {

// One command at a time.
//
// Long commands let pending events run (repaint, the progress bar), and with them the user's
// next clicks. A command started from there would find the workspace half changed: a savepoint
// open on the working copy, a page half built or half printed, a connection about to close. So
// the program has one guard, the main window's, and every user event that starts work runs
// through it; what arrives while a command runs is dropped, not queued.
//
// How an entry point is wired (the main window's own in src/shell):
//   - a menu entry of the main window runs its command with run();
//   - a command other windows ask for by a request (CommandRequests.h: a page key or Ctrl+S on the
//     input form asks for a panel's command, Alt+Q for Quit) runs its own body with run(), as the
//     status-bar panel's click runs the same handler;
//   - the close box: closeEvent ignores the close while a command runs; a child window's close
//     (close box, Ctrl+F4, the window menu's Close) from a running command's event pump is
//     refused by the main window's filter on the MDI area.
//   - an event of another window that starts work (a right press on a page's figure, the page
//     settings' OK, the input grid, the exchange dialogs' buttons):
//         connect(cmdOK_, &QPushButton::clicked, this, [this] { platform::runUserEvent([this] { cmdOK_Click(); }); });
// What a command calls on its way (Save from the exit question, compaction from Save) is called
// directly, never through the guard: inside the running command the guard would drop it.
class CommandGuard {
public:
    // Runs a command of the main window to its end; false, and nothing run, while another command
    // is running.
    bool run(const std::function<void()>& command);

    // Runs work that an event of a window starts. It is dropped only when it comes out of the
    // event pump of a running command, where it would find that command's work half done. An
    // event the running command causes itself (a grid that scrolls while the command fills it) or
    // one of a dialog the command waits on (the axis dialog's OK) is part of that command and runs.
    // With no command running, the work runs as a command of its own.
    bool runEvent(const std::function<void()>& work);

    bool isRunning() const { return running_; }
    // Whether an event that arrives now is dropped: it comes out of a running command's event pump.
    bool dropsEvents() const;

private:
    bool running_ = false;
};

// The main window's guard, for the windows below it.
bool runUserEvent(const std::function<void()>& work);

} // namespace platform

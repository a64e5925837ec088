#pragma once

#include <QScopedValueRollback>

#include <functional>

namespace shell {

// One command of the main window at a time.
//
// Long commands let pending events run (repaint, the progress bar), and with them the user's
// next clicks. A command started from there would find the workspace half changed: a savepoint
// open on the working copy, a page half built, a connection about to close. So every entry point
// of the main window runs its command through the window's one guard; while a command runs, a
// new one is dropped, not queued.
//
// How the main window wires an entry point:
//   - a menu entry:      connectCommand(QStringLiteral("mnuNEU"), [this] { mnuNEU_Click(); });
//   - a procedure other windows call through the workspace (a status-bar panel, Ctrl+S on the
//     input form, a page key, Alt+Q) guards its own body:
//         void frmMAIN::stbMAIN_PanelClick(int panel) { commands_.run([&] { ...panel's command... }); }
//     and its menu entry or panel is connected to it directly.
//   - the close box: closeEvent ignores the close while a command runs.
// What a command calls on its way (Save from the exit question, compaction from Save) is called
// directly, never through the guard: inside the running command the guard would drop it.
class CommandGuard {
public:
    // Runs the command to its end; false, and nothing run, while another command is running.
    bool run(const std::function<void()>& command)
    {
        if (running_)
            return false;
        // Ends the command also when it leaves by an exception.
        const QScopedValueRollback running(running_, true);
        command();
        return true;
    }

    bool isRunning() const { return running_; }

private:
    bool running_ = false;
};

} // namespace shell

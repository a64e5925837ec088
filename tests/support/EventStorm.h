#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace platform {
class CommandGuard;
}

// Everything a user can do at once, done from inside the first event pump of a running command:
// a click on every enabled, visible button of every visible window (the top-level windows and
// the child windows of their MDI areas), on every child window's own surface beside its controls
// (on a result page: the page settings), on every visible status-bar panel, every enabled entry
// of the menu bars but of the menus spared, a row of keys at every visible window (Esc, Return,
// Tab, Ctrl+F4, Ctrl+S, Alt+Q, Ctrl+C, Ctrl+V with numbers on the clipboard, Delete, Insert,
// PageUp, PageDown, a digit, the keypad's decimal key) and at last every close box, the main
// window's included.
//
// It strikes once, for its lifetime: work the storm itself lets run, and any pump inside it,
// raises no second storm. A modal window that opens under the storm would hold it: it is noted
// and hidden again, so the storm goes on and the test can fail on it.
class EventStorm {
public:
    // `sparedMenus`: the object names of the menus whose entries are left alone.
    EventStorm(platform::CommandGuard& commands, QStringList sparedMenus);

    bool struck() const { return struck_; }
    // The modal windows that opened under the storm, by object name.
    const QStringList& modalWindowsOpened() const { return modalWindowsOpened_; }

private:
    void strike();
    void clickButtons(const std::vector<QPointer<QWidget>>& windows);
    void clickChildWindows(const std::vector<QPointer<QWidget>>& windows);
    void clickStatusPanels(const std::vector<QPointer<QWidget>>& windows);
    void triggerMenus(const std::vector<QPointer<QWidget>>& windows);
    void pressKeys(const std::vector<QPointer<QWidget>>& windows);
    void pressCloseBoxes(const std::vector<QPointer<QWidget>>& windows);
    void hideNewModalWindows();

    platform::CommandGuard& commands_;
    QStringList sparedMenus_;
    QTimer trigger_;
    bool struck_ = false;
    QWidget* modalBefore_ = nullptr;
    QStringList modalWindowsOpened_;
};

/*
 * Waits on a zero-interval timer until a running command lets events run, then sends one burst of
 * synthetic input. The burst takes a single snapshot of the visible windows as guarded pointers
 * and hands it to each step in turn: clicks, menus, keys, and the close boxes last, since closed
 * windows would leave the other steps nothing to work on. A second timer runs during the burst and
 * hides modal windows that would block it. The command guard is held by reference and has to
 * outlive the object.
 */
#include "support/EventStorm.h"

#include "platform/CommandGuard.h"
#include "platform/DoEvents.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

const Key keys[] = {
    {Qt::Key_Escape},
    {Qt::Key_Return},
    {Qt::Key_Tab},
    {Qt::Key_F4, Qt::ControlModifier},
    {Qt::Key_S, Qt::ControlModifier},
    {Qt::Key_Q, Qt::AltModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Delete},
    {Qt::Key_Insert},
    {Qt::Key_PageUp},
    {Qt::Key_PageDown},
    {Qt::Key_7},
    {Qt::Key_Period, Qt::KeypadModifier},
};

// Every visible window a user can reach: the top-level windows and the shown child windows of
// their MDI areas. Held guarded, as the storm may close them.
std::vector<QPointer<QWidget>> visibleWindows()
{
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Popup menus count as top-level widgets too; they are left out because triggerMenus opens
        // and works them itself.
        if (!window->isVisible() || qobject_cast<QMenu*>(window))
            continue;
        windows.emplace_back(window);
        for (QMdiSubWindow* child : window->findChildren<QMdiSubWindow*>())
            if (child->isVisible())
                windows.emplace_back(child);
    }
    return windows;
}

void triggerEntries(QMenu& menu)
{
    for (QAction* entry : menu.actions()) {
        if (!entry->isEnabled() || !entry->isVisible() || entry->isSeparator())
            continue;
        // An entry that holds a submenu is not triggered itself; the recursion reaches its entries
        // at any depth.
        if (QMenu* submenu = entry->menu())
            triggerEntries(*submenu);
        else
            entry->trigger();
    }
}

} // namespace

EventStorm::EventStorm(platform::CommandGuard& commands, QStringList sparedMenus)
    : commands_(commands), sparedMenus_(std::move(sparedMenus))
{
    QObject::connect(&trigger_, &QTimer::timeout, [this] {
        // A tick that fails one of these tests is dropped; the timer repeats, so a later pass of
        // the event loop tries again.
        if (struck_ || !commands_.isRunning() || !platform::insideEventPump())
            return;
        // Set before strike(), whose clicks can run events themselves: a tick delivered then would
        // start a burst inside the burst.
        struck_ = true;
        trigger_.stop();
        strike();
    });
    trigger_.start(0);
}

void EventStorm::strike()
{
    // Two rows of two tab-separated numbers, ready before pressKeys sends Ctrl+V.
    QApplication::clipboard()->setText(QStringLiteral("12.5\t3\n7\t0.25\n"));
    // A modal window already open now was not opened by the storm; hideNewModalWindows compares
    // against it and leaves it alone.
    modalBefore_ = QApplication::activeModalWidget();
    // A modal window opened by the storm runs its own loop, where this keeps the storm going.
    QTimer modalWatch;
    QObject::connect(&modalWatch, &QTimer::timeout, [this] { hideNewModalWindows(); });
    modalWatch.start(0);

    // Taken once: windows opened later get no input from the steps, and destroyed ones turn null
    // in the list.
    const std::vector<QPointer<QWidget>> windows = visibleWindows();
    clickButtons(windows);
    clickChildWindows(windows);
    clickStatusPanels(windows);
    triggerMenus(windows);
    pressKeys(windows);
    pressCloseBoxes(windows);
    // Catches a modal window left by the last close, which the watch timer may have had no event
    // loop pass to see.
    hideNewModalWindows();
}

void EventStorm::clickButtons(const std::vector<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& window : windows) {
        if (!window || !window->isWindow())
            continue; // a child window's buttons are its top-level window's
        const QList<QAbstractButton*> found = window->findChildren<QAbstractButton*>();
        // Wrapped before the first click, as a click may delete buttons further down the list;
        // those then read null and are skipped.
        std::vector<QPointer<QAbstractButton>> buttons(found.begin(), found.end());
        for (const QPointer<QAbstractButton>& button : buttons)
            if (button && button->isVisible() && button->isEnabled())
                QTest::mouseClick(button.data(), Qt::LeftButton);
    }
}

void EventStorm::clickChildWindows(const std::vector<QPointer<QWidget>>& windows)
{
    // On the window itself, not on one of its controls: on a result page it opens the settings.
    for (const QPointer<QWidget>& window : windows)
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window.data()); frame && frame->widget())
            QTest::mouseClick(frame->widget(), Qt::LeftButton, {}, QPoint(5, 5));
}

void EventStorm::clickStatusPanels(const std::vector<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& window : windows) {
        auto* main = qobject_cast<QMainWindow*>(window.data());
        if (!main || !main->statusBar())
            continue;
        const QList<QWidget*> found = main->statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::vector<QPointer<QWidget>> panels(found.begin(), found.end());
        for (const QPointer<QWidget>& panel : panels)
            if (panel && panel->isVisible())
                QTest::mouseClick(panel.data(), Qt::LeftButton);
    }
}

void EventStorm::triggerMenus(const std::vector<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& window : windows) {
        auto* main = qobject_cast<QMainWindow*>(window.data());
        // menuWidget() is asked first because menuBar() would create an empty bar on a window that
        // has none.
        if (!main || !main->menuWidget())
            continue;
        const QPointer<QMenuBar> bar = main->menuBar();
        for (QAction* title : bar->actions()) {
            QMenu* menu = title->menu();
            if (!menu || !title->isEnabled() || !title->isVisible() || sparedMenus_.contains(menu->objectName()))
                continue;
            // Opened as a click on its title opens it: some menus decide their entries then.
            menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
            triggerEntries(*menu);
            menu->hide();
            // An entry can destroy the main window and its bar with it; the step then ends for the
            // remaining windows too.
            if (!bar)
                return;
        }
    }
}

void EventStorm::pressKeys(const std::vector<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& window : windows) {
        for (const Key& key : keys) {
            // Tested before every key, since an earlier one such as Ctrl+F4 may have closed the
            // window; its remaining keys are dropped.
            if (!window || !window->isVisible())
                break;
            // A key goes where the window's focus is.
            QWidget* focus = window->focusWidget();
            QTest::keyClick(focus && focus->isVisible() ? focus : window.data(), key.key, key.modifiers);
        }
    }
}

void EventStorm::pressCloseBoxes(const std::vector<QPointer<QWidget>>& windows)
{
    // The child windows first, the top-level windows after them: the main window's box last.
    for (const bool topLevel : {false, true})
        for (const QPointer<QWidget>& window : windows)
            if (window && window->isVisible() && window->isWindow() == topLevel)
                window->close();
}

void EventStorm::hideNewModalWindows()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == modalBefore_)
        return;
    modalWindowsOpened_ << modal->objectName();
    // Hiding a QDialog ends its exec() loop, so the click or key that opened it returns and the
    // storm moves on.
    modal->hide();
}

#include "shell/ChildWindowKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMdiSubWindow>
#include <QMenu>

namespace shell {

void fitChildWindowKeys(QMdiSubWindow& frame, bool closesByKey)
{
    QMenu* menu = frame.systemMenu();
    if (!menu)
        return;
    for (QAction* entry : menu->actions()) {
        if (entry->isCheckable()) {
            // Stay on Top, the menu's one entry with a check mark.
            menu->removeAction(entry);
            frame.removeAction(entry);
        } else if (!entry->shortcuts().isEmpty()) {
            // Close, the menu's one entry with a key. Its key acts only for the window holding
            // the focus: the maximised page and the start page behind it would otherwise share it,
            // and a shared key does nothing.
            entry->setShortcuts(closesByKey ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_F4)}
                                            : QList<QKeySequence>{});
            entry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
}

} // namespace shell

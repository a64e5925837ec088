#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void setMousePointer(int pointer)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (pointer == 11)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == 1)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

int mousePointer()
{
    const QCursor* shown = QGuiApplication::overrideCursor();
    if (!shown)
        return 0;
    return shown->shape() == Qt::WaitCursor ? 11 : 1;
}

MousePointerScope::MousePointerScope(int pointer) : previous_(mousePointer()) { setMousePointer(pointer); }

MousePointerScope::~MousePointerScope() { setMousePointer(previous_); }

} // namespace platform

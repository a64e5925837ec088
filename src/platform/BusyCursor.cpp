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

namespace {
// Owners alive now: the outermost one ends with the default pointer, as a procedure of the Parts
// ends with pointer 0, whatever pointer an earlier command left standing.
int ownersAlive = 0;
} // namespace

MousePointerScope::MousePointerScope(int pointer) : previous_(ownersAlive > 0 ? mousePointer() : 0)
{
    ++ownersAlive;
    setMousePointer(pointer);
}

MousePointerScope::~MousePointerScope()
{
    --ownersAlive;
    setMousePointer(previous_);
}

} // namespace platform

#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {
// The pointer numbers the program sets.
constexpr int hourglass = 11;
constexpr int arrow = 1;
} // namespace

void setMousePointer(int pointer)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (pointer == hourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == arrow)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

int mousePointer()
{
    const QCursor* shown = QGuiApplication::overrideCursor();
    if (!shown)
        return 0;
    return shown->shape() == Qt::WaitCursor ? hourglass : arrow;
}

ArrowWhileWaiting::ArrowWhileWaiting() : busy_(mousePointer() == hourglass)
{
    if (busy_)
        setMousePointer(arrow);
}

ArrowWhileWaiting::~ArrowWhileWaiting()
{
    if (busy_)
        setMousePointer(hourglass);
}

namespace {
// Owners alive now. The outermost one ends with the default pointer, not with the pointer it
// found: one that an earlier command left standing must not outlive the next command.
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

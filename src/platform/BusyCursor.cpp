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

} // namespace platform

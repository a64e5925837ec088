#include "app/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // After the paint has finished, not inside it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
}

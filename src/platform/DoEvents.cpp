/*
 * Runs pending events under a depth counter, restored on leaving, which insideEventPump reads to
 * detect a running doEvents.
 */
#include "platform/DoEvents.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace platform {

namespace {
int eventPumpDepth = 0;
} // namespace

void doEvents()
{
    const QScopedValueRollback depth(eventPumpDepth, eventPumpDepth + 1);
    QCoreApplication::processEvents();
}

bool insideEventPump() { return eventPumpDepth > 0; }

} // namespace platform

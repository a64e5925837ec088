#include "data/EventPump.h"

#include "platform/DoEvents.h"

#include <utility>

namespace data {

namespace {

qint64& intervalMs()
{
    // Well below what a user notices as a stall.
    static qint64 interval = 15;
    return interval;
}

} // namespace

EventPump::EventPump() { sinceLastRun_.start(); }

void EventPump::rowDone()
{
    if (sinceLastRun_.elapsed() < intervalMs())
        return;
    platform::doEvents();
    sinceLastRun_.restart();
}

EventPump::IntervalScope::IntervalScope(qint64 milliseconds) : previous_(std::exchange(intervalMs(), milliseconds)) { }

EventPump::IntervalScope::~IntervalScope() { intervalMs() = previous_; }

} // namespace data

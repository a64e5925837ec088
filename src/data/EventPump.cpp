#include "data/EventPump.h"

#include "platform/Environment.h"

namespace data {

namespace {
// Well below what a user notices as a stall.
constexpr qint64 intervalMs = 15;
} // namespace

EventPump::EventPump() { sinceLastRun_.start(); }

void EventPump::rowDone()
{
    if (sinceLastRun_.elapsed() < intervalMs)
        return;
    platform::doEvents();
    sinceLastRun_.restart();
}

} // namespace data

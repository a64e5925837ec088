#pragma once

namespace platform {

// The original platform's DoEvents: lets the event loop run pending events.
void doEvents();
// Whether the events now running come out of doEvents, that is, from inside a running procedure.
bool insideEventPump();

} // namespace platform

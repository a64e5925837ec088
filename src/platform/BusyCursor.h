#pragma once

namespace platform {

// The original's Screen.MousePointer: 11 hourglass, 1 arrow, 0 the default pointer.
void setMousePointer(int pointer);

// Shows the hourglass for its lifetime and restores the default pointer afterwards.
class BusyCursor {
public:
    BusyCursor() { setMousePointer(11); }
    ~BusyCursor() { setMousePointer(0); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace platform

#pragma once

namespace platform {

// The original's Screen.MousePointer: 11 hourglass, 1 arrow, 0 the default pointer.
void setMousePointer(int pointer);
// The pointer shown now, in the same numbers.
int mousePointer();

// Shows a pointer for its lifetime and afterwards gives back the default pointer, also when its
// procedure is left at a failure. Owners nest: an inner one gives back the pointer the outer one
// shows.
class MousePointerScope {
public:
    explicit MousePointerScope(int pointer);
    ~MousePointerScope();
    MousePointerScope(const MousePointerScope&) = delete;
    MousePointerScope& operator=(const MousePointerScope&) = delete;

private:
    int previous_;
};

// The arrow while the program waits for the user's answer, and afterwards the pointer it found:
// a box under the hourglass would look as though the program were still busy and could not be
// answered yet. Any other pointer stays as it is.
class ArrowWhileWaiting {
public:
    ArrowWhileWaiting();
    ~ArrowWhileWaiting();
    ArrowWhileWaiting(const ArrowWhileWaiting&) = delete;
    ArrowWhileWaiting& operator=(const ArrowWhileWaiting&) = delete;

private:
    bool busy_;
};

// The hourglass for the lifetime of a procedure.
class BusyCursor : public MousePointerScope {
public:
    BusyCursor() : MousePointerScope(11) { }
};

} // namespace platform

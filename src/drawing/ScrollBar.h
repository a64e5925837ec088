#pragma once

#include "drawing/ScrollBarPlacement.h"

#include <QScrollBar>

namespace platform {
class DrawingSurface;
}

namespace drawing {

// A scroll bar bound to a figure or a table in a picture box. It keeps its place in the picture
// box's scale units as it was given, so printing reads the same window the screen showed.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Places the bar over the picture box it lies in, sets its range and steps and shows it.
    void place(const platform::DrawingSurface& pictureBox, const ScrollBarPlacement& placement);
    const ScrollBarPlacement& placement() const { return placement_; }
    // Shown, whether or not its window is on screen yet.
    bool shown() const { return !isHidden(); }

private:
    ScrollBarPlacement placement_;
};

} // namespace drawing

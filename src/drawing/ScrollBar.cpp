/*
 * Turns a placement in the picture box's scale units into widget pixels and keeps the original for
 * later readers.
 */
#include "drawing/ScrollBar.h"

#include "platform/DrawingSurface.h"

#include <cmath>

namespace drawing {

void ScrollBar::place(const platform::DrawingSurface& box, const ScrollBarPlacement& placement)
{
    placement_ = placement;
    const QPoint topLeft(int(std::lround(box.toDeviceX(placement.left))),
                         int(std::lround(box.toDeviceY(placement.top))));
    const QPoint bottomRight(int(std::lround(box.toDeviceX(placement.left + placement.width))),
                             int(std::lround(box.toDeviceY(placement.top + placement.height))));
    // A QRect built from two corners includes both, so edges at 10 and 20 must become pixels 10 to
    // 19, a width of 10.
    setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    setRange(placement.minimum, placement.maximum);
    setPageStep(placement.largeChange);
    setSingleStep(placement.smallChange);
    setVisible(true);
}

} // namespace drawing

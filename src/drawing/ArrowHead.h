#pragma once

#include <QPointF>
#include <optional>

namespace drawing {

// The two barb ends of an arrow head at the tip, pointing away from the tail, in page
// millimetres: barbs 2.5 mm long (half the arrow when it is shorter than 5 mm), 15 degrees either
// side of the shaft. The head is the two barbs and the stroke joining their ends. An arrow
// without length has no direction and gets no head.
struct ArrowBarbs {
    QPointF first;
    QPointF second;
};

std::optional<ArrowBarbs> arrowBarbs(float tailX, float tailY, float tipX, float tipY);

} // namespace drawing

#pragma once

#include <QPointF>
#include <optional>
#include <utility>

namespace drawing {

// A clipping rectangle in page millimetres; points on a border count as inside.
struct ClipRect {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

using Segment = std::pair<QPointF, QPointF>;

// The part of a line or box that lies inside a rectangle.
class LineClipper {
public:
    // The end points come ordered left to right; an end point inside the rectangle stays exactly
    // where it was. Nothing when no part of the segment lies inside.
    static std::optional<Segment> clipSegment(float x1, float y1, float x2, float y2, const ClipRect& rect);

    // The box between two corners limited to the rectangle (corners ordered left to right, the
    // vertical order kept). Nothing when the box lies wholly beyond one side.
    static std::optional<Segment> clipBox(float x1, float y1, float x2, float y2, const ClipRect& rect);
};

} // namespace drawing

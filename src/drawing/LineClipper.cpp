/*
 * Cuts lines and boxes down to a rectangle. Both functions first order the ends left to right and
 * drop what lies wholly beyond one side. The segment clip then narrows a parameter range from 0 to
 * 1 against the four borders, while the box clip limits its corners directly.
 */
#include "drawing/LineClipper.h"

#include <algorithm>

namespace drawing {

namespace {

struct Ordered {
    float x1, y1, x2, y2;
};

Ordered ordered(float x1, float y1, float x2, float y2)
{
    // Equal x values swap the ends as well, so a vertical line comes back with its second point
    // first.
    if (!(x2 > x1))
        return {x2, y2, x1, y1};
    return {x1, y1, x2, y2};
}

bool plainlyOutside(const Ordered& s, const ClipRect& r)
{
    return (s.x1 < r.left && s.x2 < r.left) || (s.x1 > r.right && s.x2 > r.right) || (s.y1 < r.top && s.y2 < r.top)
        || (s.y1 > r.bottom && s.y2 > r.bottom);
}

// One side of the parametric clip: narrows [enter, leave] to where p * t <= q holds.
bool narrow(double p, double q, double& enter, double& leave)
{
    // Parallel to this border there is no crossing to compute: the line is inside or outside as a
    // whole, and q 0 means it lies on the border.
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0)
        enter = std::max(enter, t);
    else
        leave = std::min(leave, t);
    return enter <= leave;
}

} // namespace

std::optional<Segment> LineClipper::clipSegment(float x1, float y1, float x2, float y2, const ClipRect& rect)
{
    const Ordered s = ordered(x1, y1, x2, y2);
    if (plainlyOutside(s, rect))
        return std::nullopt;
    const double dx = double(s.x2) - s.x1;
    const double dy = double(s.y2) - s.y1;
    double enter = 0;
    double leave = 1;
    // A line from (0, 5) to (20, 5) against left 5 and right 15 gets enter 5 / 20 = 0.25 and leave
    // 15 / 20 = 0.75, so x runs from 5 to 15.
    if (!narrow(-dx, double(s.x1) - rect.left, enter, leave) || !narrow(dx, double(rect.right) - s.x1, enter, leave)
        || !narrow(-dy, double(s.y1) - rect.top, enter, leave) || !narrow(dy, double(rect.bottom) - s.y1, enter, leave))
        return std::nullopt;
    // Uncut ends skip the arithmetic, whose rounding could shift them.
    auto at = [&](double t) {
        if (t == 0)
            return QPointF(s.x1, s.y1);
        if (t == 1)
            return QPointF(s.x2, s.y2);
        return QPointF(float(s.x1 + t * dx), float(s.y1 + t * dy));
    };
    return Segment{at(enter), at(leave)};
}

std::optional<Segment> LineClipper::clipBox(float x1, float y1, float x2, float y2, const ClipRect& rect)
{
    const Ordered s = ordered(x1, y1, x2, y2);
    if (plainlyOutside(s, rect))
        return std::nullopt;
    const float left = std::max(s.x1, rect.left);
    const float right = std::min(s.x2, rect.right);
    if (s.y1 < s.y2)
        return Segment{QPointF(left, std::max(s.y1, rect.top)), QPointF(right, std::min(s.y2, rect.bottom))};
    return Segment{QPointF(left, std::min(s.y1, rect.bottom)), QPointF(right, std::max(s.y2, rect.top))};
}

} // namespace drawing

/*
 * Computes the strokes and arrows of ground hatching, level triangles, load areas and section
 * forces as plain lists, without drawing anything. Most shapes are built by stepping from point to
 * point at an angle. Each call depends on its arguments alone, so the order of calls does not
 * matter.
 */
#include "drawing/EngineeringSymbols.h"

#include "drawing/PageAngles.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

constexpr float kQuarterPi = kPi / 4;

// With page y growing downwards, a positive angle turns clockwise as seen. A negative length steps
// the opposite way, which callers use to draw both halves of a stroke from its centre.
QPointF towards(QPointF from, float length, float angle)
{
    return QPointF(from.x() + length * std::cos(angle), from.y() + length * std::sin(angle));
}

// The cast keeps the fraction: 1 of 4 intervals gives 0.25, where integer division would give 0.
// The interval count must not be 0.
QPointF between(QPointF a, QPointF b, int i, int intervals) { return a + (b - a) * (double(i) / intervals); }

// The arrows of one load area from its outline onto its base, then the outline. A negative
// count leaves the outline alone; no intervals give no area.
SymbolStrokes area(QPointF base0, QPointF base1, QPointF load0, QPointF load1, int16_t intervals)
{
    SymbolStrokes strokes;
    // Zero has to leave before the loop, which would divide by it. A negative count needs no test,
    // since the loop then never runs and only the closing line is added.
    if (intervals == 0)
        return strokes;
    for (int i = 0; i <= intervals; ++i) {
        const QPointF onBase = between(base0, base1, i, intervals);
        const QPointF onLoad = between(load0, load1, i, intervals);
        strokes.lines.emplace_back(onBase, onLoad);
        strokes.arrows.emplace_back(onLoad, onBase);
    }
    strokes.lines.emplace_back(load0, load1);
    return strokes;
}

} // namespace

std::vector<Segment> groundHatching(QPointF start, float length, int16_t repeats, float groundDegrees,
                                    bool inMillimetres, float mx, float my, bool yUp)
{
    const float fx = inMillimetres ? mx : 1, fy = inMillimetres ? my : 1;
    // The sign makes d1 point below level ground whichever way world y grows.
    const float sign = yUp ? 1 : -1;
    const float ground = groundDegrees * kOneDegree * mx / my;
    const QPointF d1(length * fx * std::cos(ground - kQuarterPi), length * fy * sign * std::sin(ground - kQuarterPi));
    const QPointF d2(length * fx * std::cos(ground + kQuarterPi), length * fy * sign * std::sin(ground + kQuarterPi));
    std::vector<Segment> strokes;
    QPointF q = start;
    for (int i = 0; i < repeats; ++i) {
        strokes.emplace_back(q, q + d1);
        strokes.emplace_back(q + d1, q + 2 * d1);
        strokes.emplace_back(q + d1, q + d1 + d2);
        strokes.emplace_back(q + 2 * d1, q + 2 * d1 + d2);
        strokes.emplace_back(q + 2 * d1 + d2, q + 3 * d1 + d2);
        strokes.emplace_back(q + 2 * d1 + d2, q + 2 * d1 + 2 * d2);
        // On level ground with equal scales the vertical parts of d1 and d2 cancel, so the next
        // group starts on the ground line again. A length of 10 moves it about 28.3 along.
        q += 2 * d1 + 2 * d2;
    }
    return strokes;
}

std::vector<Segment> levelTriangle(QPointF tip, float height, float directionDegrees, bool groundwater, int16_t fill)
{
    const float w = directionDegrees * kOneDegree;
    // The slanted side that rises exactly `height` at 45 degrees. For height 3 and direction 0, q1
    // lies 3 left and 3 above the tip, q2 3 right and 3 above, and q3 falls back on the tip and
    // closes the triangle.
    const float side = height / std::cos(kQuarterPi);
    std::vector<Segment> lines;
    lines.emplace_back(tip, towards(tip, height, w));
    lines.emplace_back(tip, towards(tip, height, w - kPi));
    const QPointF q1 = towards(tip, side, w + kPi + kQuarterPi);
    const QPointF q2 = towards(q1, 2 * height * std::tan(kQuarterPi), w);
    const QPointF q3 = towards(q2, side, w + kPi / 2 + kQuarterPi);
    lines.emplace_back(tip, q1);
    lines.emplace_back(q1, q2);
    lines.emplace_back(q2, q3);
    if (groundwater) {
        for (const int k : {2, 3}) {
            // The two marks shrink with depth: for height 4 they lie 1 and 2 mm below the tip and
            // reach 3 and 1 mm to either side.
            const QPointF centre = towards(tip, (k - 1) * height / 4, w + kPi / 2);
            const float half = (3.5f - k) * height / 2;
            lines.emplace_back(centre, towards(centre, half, w + kPi));
            lines.emplace_back(centre, towards(centre, -half, w + kPi));
        }
    }
    if (fill > 0) {
        for (int k = 1; k <= 34; ++k) {
            // The fan runs from about 88.7 degrees at k = 1 to 46.3 at k = 34, just short of the
            // 45-degree side. Dividing by the sine ends each stroke on the triangle's top edge.
            const float a = (1 - k / 70.0f) * kPi / 2;
            const float length = height / std::sin(a);
            if (fill == 2 || fill == 3)
                lines.emplace_back(tip, towards(tip, length, w + kPi + a));
            if (fill == 1 || fill == 3)
                lines.emplace_back(tip, towards(tip, length, w - a));
        }
    }
    return lines;
}

float loadScale(const Loads& p)
{
    // Both areas are summed by component before taking the length, as they are stacked. A largest
    // total of 30 gives 2 units per millimetre. Handle a result of 0 before dividing by it.
    float largest = 0;
    for (int j = 0; j < 2; ++j)
        largest = std::max(largest, std::hypot(p[0][j] + p[2][j], p[1][j] + p[3][j]));
    return largest / 15;
}

LoadAreas loadAreas(QPointF b0, QPointF b1, const Loads& p, int16_t intervals)
{
    // Upward loads are subtracted because page y grows downwards. The second area is offset from
    // l0 and l1, not from the member, so its arrows end on the first area's outline.
    const QPointF l0 = b0 + QPointF(p[1][0], -p[0][0]), l1 = b1 + QPointF(p[1][1], -p[0][1]);
    const QPointF m0 = l0 + QPointF(p[3][0], -p[2][0]), m1 = l1 + QPointF(p[3][1], -p[2][1]);
    return {area(b0, b1, l0, l1, intervals), area(l0, l1, m0, m1, intervals)};
}

SymbolStrokes sectionForce(QPointF p1, QPointF p2, float arrowLength, int16_t kind, bool withArrow)
{
    SymbolStrokes strokes;
    strokes.lines.emplace_back(p1, p2);
    if (!withArrow || kind < 1 || kind > 3)
        return strokes;
    const float w = directionAngle(float(p1.x()), float(p1.y()), float(p2.x()), float(p2.y()));
    const float half = float(std::hypot(p2.x() - p1.x(), p2.y() - p1.y())) / 2;
    QPointF middle = towards(p1, half, w);
    float along = w + kPi / 2;
    if (kind != 1) {
        middle = towards(middle, 1.25f, w - kPi / 2);
        along = w;
    }
    const QPointF e1 = towards(middle, -arrowLength / 2, along), e2 = towards(middle, arrowLength / 2, along);
    strokes.lines.emplace_back(e1, e2);
    // The same stroke entered in both directions puts an arrow head at each end.
    strokes.arrows.emplace_back(e1, e2);
    strokes.arrows.emplace_back(e2, e1);
    return strokes;
}

} // namespace drawing

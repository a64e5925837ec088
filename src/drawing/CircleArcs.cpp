#include "drawing/CircleArcs.h"

#include "drawing/PageAngles.h"
#include "platform/RuntimeError.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace drawing {

namespace {

constexpr float kChordStep = 10 * kOneDegree;

// The circle's crossings with the line at `line` across the axis the centre's `across` lies on.
std::optional<std::pair<float, float>> crossings(float along, float across, float radius, float line)
{
    const float p = -across;
    const float q = (line - along) * (line - along) + across * across - radius * radius;
    const float discriminant = p * p - q;
    if (discriminant < 0)
        return std::nullopt;
    const float root = std::sqrt(discriminant);
    return std::pair{-p - root, -p + root};
}

// The requested arc in page angles, from its low end up to its high end.
struct PageArc {
    float high = 0;
    float low = 0;
};

PageArc requestedArc(float al1, float al2, int16_t ox, int16_t oy)
{
    // One axis mirrored turns the arc round: its ends change places.
    const bool mirrored = ox * oy == -1;
    return {belowFullTurn(pageAngle(ox, oy, mirrored ? al2 : al1)),
            belowFullTurn(pageAngle(ox, oy, mirrored ? al1 : al2))};
}

// The crossings a border of the plot area contributes, in the order of the walk around it:
// s and l are the crossings with the border's line, [a, b] the border's extent.
std::vector<float> borderCrossings(float s, float l, float a, float b, bool centreBeyond)
{
    if (!(l > a && s < b && (s >= a || l <= b)))
        return {};
    if (s < a && a < l)
        return {l};
    if (s >= a && l > b)
        return {s};
    if ((a < s && l < b) || (s == a && l == b && centreBeyond))
        return {s, l};
    return {};
}

std::vector<QPointF> walkAround(const PageCircle& c, const ClipRect& plot)
{
    std::vector<QPointF> found;
    const auto add = [&](const std::optional<std::pair<float, float>>& line, float a, float b, bool beyond,
                         bool reversed, auto point) {
        if (!line)
            return;
        std::vector<float> values = borderCrossings(line->first, line->second, a, b, beyond);
        if (reversed)
            std::reverse(values.begin(), values.end());
        for (const float v : values)
            found.push_back(point(v));
    };
    add(crossingsWithVertical(c, plot.left), plot.top, plot.bottom, c.x < plot.left, false,
        [&](float y) { return QPointF(plot.left, y); });
    add(crossingsWithHorizontal(c, plot.bottom), plot.left, plot.right, c.y > plot.bottom, false,
        [&](float x) { return QPointF(x, plot.bottom); });
    add(crossingsWithVertical(c, plot.right), plot.top, plot.bottom, c.x > plot.right, true,
        [&](float y) { return QPointF(plot.right, y); });
    add(crossingsWithHorizontal(c, plot.top), plot.left, plot.right, c.y < plot.top, true,
        [&](float x) { return QPointF(x, plot.top); });
    return found;
}

float wrapped(float angle)
{
    const float turns = std::floor(angle / kTwoPi);
    return angle - turns * kTwoPi;
}

// The parts of a visible piece of the circle that the requested arc covers, as page arcs. Both
// are circular intervals, so a request that passes page angle 0 is cut like any other.
std::vector<PageArc> covered(const PageArc& piece, const PageArc& request)
{
    const float pieceLength = wrapped(piece.high - piece.low);
    const float requestStart = wrapped(request.low - piece.low);
    const float requestLength = request.high - request.low >= kTwoPi ? kTwoPi : wrapped(request.high - request.low);
    std::vector<PageArc> parts;
    for (const float shift : {0.0f, -kTwoPi}) {
        const float from = std::max(0.0f, requestStart + shift);
        const float to = std::min(pieceLength, requestStart + shift + requestLength);
        if (to > from)
            parts.push_back({piece.low + to, piece.low + from});
    }
    return parts;
}

// Adds the primitive arc of a page arc; false when an angle stays negative.
bool addArc(ArcPlan& plan, const PageArc& arc)
{
    float start = kTwoPi - arc.high, end = kTwoPi - arc.low;
    for (float* angle : {&start, &end}) {
        if (*angle > kTwoPi)
            *angle -= kTwoPi;
        else if (*angle < 0)
            *angle += kTwoPi;
        if (*angle < 0) {
            plan.outcome = ArcPlan::Outcome::NegativeAngle;
            return false;
        }
    }
    plan.arcs.push_back({start, end});
    return true;
}

} // namespace

std::optional<std::pair<float, float>> crossingsWithVertical(const PageCircle& c, float x)
{
    return crossings(c.x, c.y, c.radius, x);
}

std::optional<std::pair<float, float>> crossingsWithHorizontal(const PageCircle& c, float y)
{
    return crossings(c.y, c.x, c.radius, y);
}

bool plotAreaInsideCircle(const PageCircle& c, const ClipRect& plot)
{
    if (c.x < plot.left || c.x > plot.right || c.y < plot.top || c.y > plot.bottom)
        return false;
    for (const float x : {plot.left, plot.right})
        for (const float y : {plot.top, plot.bottom})
            if (std::hypot(x - c.x, y - c.y) > c.radius)
                return false;
    return true;
}

std::vector<float> chordAngles(float from, float to)
{
    if (from == to)
        return {};
    // A remainder within rounding of a whole step is that step, not one more chord.
    const double span = std::abs(double(to) - from) / kChordStep;
    const double chords = std::max(1.0, std::ceil(span * (1 - 1e-5)));
    if (chords > std::numeric_limits<int16_t>::max())
        throw platform::RuntimeError(platform::err::Overflow);
    const float step = to > from ? kChordStep : -kChordStep;
    std::vector<float> ends;
    for (int k = 0; k < int(chords); ++k)
        ends.push_back(from + k * step);
    ends.push_back(to);
    return ends;
}

ArcPlan planArcs(const PageCircle& c, const ClipRect& plot, float al1, float al2, int16_t ox, int16_t oy)
{
    ArcPlan plan;
    const bool fullCircle = al1 == 0 && al2 == kTwoPi;
    const PageArc request = requestedArc(al1, al2, ox, oy);
    const float r = c.radius;
    if (!(c.x + r > plot.left && c.x - r < plot.right && c.y + r >= plot.top && c.y - r <= plot.bottom))
        return plan;
    if (c.x - r >= plot.left && c.x + r <= plot.right && c.y - r >= plot.top && c.y + r <= plot.bottom) {
        if (fullCircle)
            plan.wholeCircle = true;
        else
            addArc(plan, request);
        return plan;
    }

    const std::vector<QPointF> found = walkAround(c, plot);
    if (found.size() % 2 == 1) {
        plan.outcome = ArcPlan::Outcome::OddCrossings;
        return plan;
    }
    const size_t n = found.size();
    std::vector<float> angles;
    for (const QPointF& p : found)
        angles.push_back(directionAngle(c.x, c.y, float(p.x()), float(p.y())));
    const bool cornerInside = std::hypot(plot.left - c.x, plot.top - c.y) < r;
    for (size_t k = cornerInside ? 0 : 1; k + 1 < n + (cornerInside ? 0 : 1); k += 2) {
        const PageArc piece{angles[k], angles[(k + 1) % n]};
        const std::vector<PageArc> parts = fullCircle ? std::vector<PageArc>{piece} : covered(piece, request);
        for (const PageArc& part : parts)
            if (!addArc(plan, part))
                return plan;
    }
    return plan;
}

} // namespace drawing

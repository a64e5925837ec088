/*
 * Turns a series' page points into plain geometry: indices of the points to mark, segments for
 * lines and arrow heads, and the anchor of a label. The functions keep no state and draw nothing;
 * the caller gets values back. A form or position without a case gives an empty result. The line
 * builders read their first points through element before they index freely, so a series that is
 * too short fails in a defined way.
 */
#include "drawing/SeriesLayout.h"

#include "drawing/PageAngles.h"
#include "platform/CheckedElement.h"

#include <cmath>

using platform::element;

namespace drawing::SeriesLayout {

namespace {

QPointF midpoint(QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) / 2, a.y() + (b.y() - a.y()) / 2); }

// Red sits in the lowest byte: rgb(0, 128, 0) is 32768.
int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Form 1, or form 2 and 7 with the axes exchanged: the outline of bars centred on their points
// and standing on the base line.
std::vector<Segment> barOutline(const std::vector<QPointF>& given, QPointF base, bool sideways)
{
    // The outline is worked out for upright bars alone. Exchanging the coordinates on the way in
    // and again on the way out gives the sideways forms, because the exchange undoes itself.
    const auto swap = [sideways](QPointF p) { return sideways ? QPointF(p.y(), p.x()) : p; };
    std::vector<QPointF> p;
    for (const QPointF& point : given)
        p.push_back(swap(point));
    const double baseLine = sideways ? base.x() : base.y();
    std::vector<Segment> out;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        out.emplace_back(swap(QPointF(x1, y1)), swap(QPointF(x2, y2)));
    };
    const int n = int(p.size());
    // Reading points 0 and 1 through element stops a series of fewer than two points here, which
    // the plain indexing below relies on. The first point has no left neighbour, so its bar
    // reaches as far left as it does right. Points at x 10, 14 and 20 give bars from 8 to 12, 12
    // to 17 and 17 to 23.
    const double d = (element(p, 1).x() - element(p, 0).x()) / 2;
    line(p[0].x() - d, baseLine, p[0].x() - d, p[0].y());
    line(p[0].x() - d, p[0].y(), p[0].x() + d, p[0].y());
    for (int i = 1; i < n - 1; ++i) {
        line(p[i].x(), p[i].y(), p[i].x() - (p[i].x() - p[i - 1].x()) / 2, p[i].y());
        line(p[i].x(), p[i].y(), p[i].x() + (p[i + 1].x() - p[i].x()) / 2, p[i].y());
        const double m = (p[i - 1].x() + p[i].x()) / 2;
        // The upright between two bars joins their heights at the shared border; it does not go
        // down to the base line.
        line(m, p[i - 1].y(), m, p[i].y());
    }
    const int last = n - 1;
    const double e = (p[last].x() - p[last - 1].x()) / 2;
    const double m = (p[last - 1].x() + p[last].x()) / 2;
    // The loop joins each inner bar to the one on its left, so the border before the final bar is
    // still open. With two points the loop does not run and this is the sole border.
    line(m, p[last - 1].y(), m, p[last].y());
    line(p[last].x() - e, p[last].y(), p[last].x() + e, p[last].y());
    line(p[last].x() + e, p[last].y(), p[last].x() + e, baseLine);
    return out;
}

// Forms 4 to 6: staircases through the points, vertical first unless horizontalFirst.
std::vector<Segment> staircase(const std::vector<QPointF>& p, QPointF base, int16_t form)
{
    std::vector<Segment> out;
    const int n = int(p.size());
    // An empty series fails here, before p.back() below could be reached.
    const QPointF first = element(p, 0);
    // Form 4 goes from the base to the first point's height and then across, form 5 across and
    // then to the height, form 6 straight to the point.
    if (form == 4) {
        out.emplace_back(base, QPointF(base.x(), first.y()));
        out.emplace_back(QPointF(base.x(), first.y()), first);
    } else if (form == 5) {
        out.emplace_back(base, QPointF(first.x(), base.y()));
        out.emplace_back(QPointF(first.x(), base.y()), first);
    } else {
        out.emplace_back(base, first);
    }
    for (int i = 0; i + 1 < n; ++i) {
        // From (0, 0) to (3, 5) the corner is (3, 0) in form 5 and (0, 5) in the others.
        const QPointF corner = form == 5 ? QPointF(p[i + 1].x(), p[i].y()) : QPointF(p[i].x(), p[i + 1].y());
        out.emplace_back(p[i], corner);
        out.emplace_back(corner, p[i + 1]);
    }
    const QPointF last = p.back();
    // Form 4 closes at the base's height and form 5 at the base's x; form 6 stays open at its
    // final point.
    if (form == 4)
        out.emplace_back(last, QPointF(last.x(), base.y()));
    else if (form == 5)
        out.emplace_back(last, QPointF(base.x(), last.y()));
    return out;
}

// Form 8: a layered profile whose steps lie halfway between the points' depths.
std::vector<Segment> layers(const std::vector<QPointF>& p, QPointF base)
{
    std::vector<Segment> out;
    const int n = int(p.size());
    out.emplace_back(QPointF(base.x(), element(p, 0).y()), p[0]);
    // Called for its check alone: with a single point the loop would be skipped and the closing
    // line would start at depth 0.
    element(p, 1);
    double previousStep = 0;
    for (int i = 0; i + 1 < n; ++i) {
        // Depths 2, 6 and 8 give steps at 4 and 7, so the middle layer's upright runs from 4
        // through its own point at 6 to 7.
        const double step = p[i].y() + (p[i + 1].y() - p[i].y()) / 2;
        if (i > 0)
            out.emplace_back(QPointF(p[i].x(), previousStep), p[i]);
        out.emplace_back(p[i], QPointF(p[i].x(), step));
        out.emplace_back(QPointF(p[i].x(), step), QPointF(p[i + 1].x(), step));
        previousStep = step;
    }
    out.emplace_back(QPointF(p[n - 1].x(), previousStep), p[n - 1]);
    out.emplace_back(p[n - 1], QPointF(base.x(), p[n - 1].y()));
    return out;
}

} // namespace

std::vector<int> chosenPoints(int count, int16_t choice)
{
    if (choice == 0)
        return {};
    if (choice == -1)
        return {0};
    if (choice == 1)
        return {count - 1};
    // A single point is both ends at once and is listed once, so it is not marked twice.
    if (choice == 2)
        return count == 1 ? std::vector<int>{0} : std::vector<int>{0, count - 1};
    int step = 1;
    // Of 11 points, choice 4 gives 10 / 3, rounded to a step of 3: indices 0, 3, 6 and 9, without
    // the final point. Choice 5 gives 2.5, rounded to the even 2, and so six points. The lower
    // bound of 1 keeps the loop moving when far more points are asked for than exist.
    if (choice > 2)
        step = std::max(1, int(std::nearbyint(double(count - 1) / (choice - 1))));
    std::vector<int> chosen;
    for (int i = 0; i <= count - 1; i += step)
        chosen.push_back(i);
    return chosen;
}

std::vector<Segment> lines(int16_t form, const std::vector<QPointF>& p, QPointF base,
                           const std::vector<double>* switches)
{
    switch (form) {
    case 0: {
        std::vector<Segment> out;
        for (size_t i = 1; i < p.size(); ++i) {
            // Switch i - 1 belongs to the segment that ends at point i, so the list needs one
            // entry fewer than there are points.
            if (!switches || element(*switches, int(i - 1)) == 1)
                out.emplace_back(p[i - 1], p[i]);
        }
        return out;
    }
    case 1:
        return barOutline(p, base, false);
    case 2:
    case 7:
        return barOutline(p, base, true);
    case 4:
    case 5:
    case 6:
        return staircase(p, base, form);
    case 8:
        return layers(p, base);
    default:
        return {};
    }
}

int16_t segmentAngle(QPointF from, QPointF to)
{
    const float dx = float(to.x() - from.x());
    // Taken the other way round than dx because the page's y grows downwards.
    const float dy = float(from.y() - to.y());
    // Avoids the division for an upright segment, and also for two equal points. The result lies
    // between -90 and 90 and is the same from either end: (0, 0) to (10, -10) and back both give
    // 45.
    if (dx == 0)
        return 90;
    const float degrees = float(std::atan(dy / dx)) / kOneDegree;
    return int16_t(std::nearbyint(degrees));
}

std::optional<Label> label(int16_t position, const std::vector<QPointF>& p)
{
    const int n = int(p.size());
    const auto along = [&](int a) -> std::optional<Label> {
        // Tested before the indices are used, since position 0 asks for segment n - 2, which is -1
        // for one point.
        if (n < 2)
            return std::nullopt;
        return Label{midpoint(element(p, a), element(p, a + 1)), 1, 2, segmentAngle(p[a], p[a + 1])};
    };
    // Read as clsGRAFIK::TEXT reads ARX and ARY, 0 starts the text at the anchor, 1 centres it and
    // 2 ends it there. Position 1 thus sits centred above the final point, and position 3 begins 2
    // mm to its right.
    const auto at2 = [&](int i, double dx, int16_t arx, int16_t ary) {
        const QPointF point = element(p, i);
        return Label{QPointF(point.x() + dx, point.y()), arx, ary, 0};
    };
    const int last = n - 1;
    switch (position) {
    case 0:
        return along(n - 2);
    case 1:
        return at2(last, 0, 1, 2);
    case 2:
        return at2(last, 0, 1, 0);
    case 3:
        return at2(last, 2, 0, 1);
    case 4:
        return at2(last, -2, 2, 1);
    case 5:
        return along(0);
    case 6:
        return at2(0, 0, 1, 2);
    case 7:
        return at2(0, 0, 1, 0);
    case 8:
        return at2(0, 2, 0, 1);
    case 9:
        return at2(0, -2, 2, 1);
    case 10:
        // The middle segment: points 1 to 2 of four, points 2 to 3 of five.
        return along((n - 1) / 2);
    case 11:
        return at2(last, -2, 2, 0);
    case 12:
        return at2(last, -2, 2, 2);
    case 13:
        return at2(last, 2, 0, 0);
    case 14:
        return at2(last, 2, 0, 2);
    default:
        return std::nullopt;
    }
}

std::vector<Segment> arrows(int16_t position, const std::vector<QPointF>& p)
{
    const int n = int(p.size());
    std::vector<Segment> out;
    if (n < 2)
        return out;
    const Segment atEnd(p[n - 2], p[n - 1]);
    // Runs backwards from the second point to the first, so the head points out of the series.
    const Segment atStart(p[1], p[0]);
    switch (position) {
    case 1:
        out.push_back(atEnd);
        break;
    case 2:
        out.push_back(atStart);
        break;
    case 3:
        out.push_back(atEnd);
        out.push_back(atStart);
        break;
    case 4:
    case 5:
    case 6:
        for (int i = 1; i < n; ++i) {
            // Position 4 puts a head at each segment's end, 5 at its start, and 6 at both.
            if (position != 5)
                out.emplace_back(p[i - 1], p[i]);
            if (position != 4)
                out.emplace_back(p[i], p[i - 1]);
        }
        break;
    default:
        break;
    }
    return out;
}

std::optional<int32_t> colourOf(int16_t symbolType)
{
    switch (symbolType) {
    case 0:
        return rgb(0, 0, 128);
    case 1:
        return rgb(0, 128, 0);
    case 2:
        return rgb(0, 128, 128);
    case 3:
        return rgb(128, 0, 0);
    case 4:
        return rgb(128, 0, 128);
    case 5:
        return rgb(0, 255, 0);
    case 6:
        return rgb(0, 0, 255);
    case 7:
        return rgb(0, 0, 0);
    default:
        return std::nullopt;
    }
}

} // namespace drawing::SeriesLayout

// The figure engine's data series and arrow heads.
#include "drawing/clsGRAFIK.h"

#include "drawing/ArrowHead.h"
#include "drawing/PointSymbol.h"
#include "drawing/SeriesLayout.h"
#include "platform/CheckedElement.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"

#include <functional>
#include <limits>

namespace drawing {

// Both results start at 0 because KOORDTRANS leaves an output untouched when the scale is
// unusable; such a point then lands on the page's origin.
QPointF clsGRAFIK::pagePoint(float x, float y)
{
    float xp = 0, yp = 0;
    KOORDTRANS(x, y, xp, yp);
    return QPointF(xp, yp);
}

void clsGRAFIK::convertToPage(const std::vector<float>& X, const std::vector<float>& Y, std::vector<QPointF>& points)
{
    // The check comes before the list is touched: 32767 points pass, 32768 raise the overflow
    // error and leave the caller's list as it was.
    if (X.size() > size_t(std::numeric_limits<int16_t>::max()))
        throw platform::RuntimeError(platform::err::Overflow);
    // Every point stands at the page's origin until it is converted, so a failure keeps the
    // points before it for the steps that go on after the box.
    points.assign(X.size(), QPointF());
    for (size_t i = 0; i < X.size(); ++i) {
        // A Y list shorter than the X list is error 9, as an index beyond an array is.
        const float y = platform::element(Y, int(i));
        // On a logarithmic axis KOORDTRANS works with exponents, so a world value of 1000 goes in
        // as 3.
        points[i] = pagePoint(esktx_ == 1 ? LOG10(X[i]) : X[i], eskty_ == 1 ? LOG10(y) : y);
    }
}

// The borders themselves count as outside. Page y grows downwards, hence top is the smaller bound.
bool clsGRAFIK::insidePlotArea(QPointF point) const
{
    const ClipRect plot = scale_.plotArea();
    const float x = float(point.x()), y = float(point.y());
    return x > plot.left && x < plot.right && y > plot.top && y < plot.bottom;
}

// The work is split into steps run in order by one trap: colour, base point, conversion, lines,
// symbols, index numbers, label, arrow heads. The steps from the lines on read the page points the
// conversion left, so their order must stay.
void clsGRAFIK::POLYGON(const std::vector<float>& X, const std::vector<float>& Y, int16_t PSIT, int16_t PSTYP,
                        int16_t PNR, QString& TEXT, int16_t LAGETEXT, int16_t LAGEPFEIL, int16_t FARBEN,
                        const std::vector<double>* BOL, std::optional<QPointF> referencePoint)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Polygon"));
    const bool ownColour = FARBEN == -1;
    // Read before the first step changes the colour, since the end of the method gives this value
    // back.
    const int32_t previousColour = surface_ ? surface_->ForeColor() : 0;
    // Forms 0 and 3 ignore a given reference point and keep the corner XMIN, YMIN as base.
    const bool standsOnReference = referencePoint && eptyp_ != 0 && eptyp_ != 3;
    QPointF base;
    std::vector<QPointF> points;
    // The indices are chosen from the length of X, but the points are read with a check: after a
    // failed conversion the list may be empty, and the access then raises an error instead of
    // reading beyond it.
    const auto each = [&](int16_t choice, const std::function<void(int, QPointF)>& visit) {
        for (const int i : SeriesLayout::chosenPoints(int(X.size()), choice)) {
            visit(i, platform::element(points, i));
        }
    };
    trap.run({
        [&] {
            if (!ownColour)
                return;
            // A PSTYP without a colour of its own keeps the one remembered from an earlier series,
            // or 0 if there was none.
            if (const auto colour = SeriesLayout::colourOf(PSTYP))
                polylineColour_ = *colour;
            surface().setForeColor(polylineColour_.value_or(0));
        },
        [&] {
            // No logarithm is taken here, so on a logarithmic axis the reference point has to be
            // an exponent: 2 stands where the world value 100 does.
            base = standsOnReference ? pagePoint(float(referencePoint->x()), float(referencePoint->y()))
                                     : pagePoint(scale_.XMIN, scale_.YMIN);
        },
        [&] { convertToPage(X, Y, points); },
        [&] {
            if (eptyp_ == 3) {
                for (const QPointF& p : points)
                    if (insidePlotArea(p))
                        surface().PSet(float(p.x()), float(p.y()));
                return;
            }
            for (const Segment& line : SeriesLayout::lines(eptyp_, points, base, BOL))
                LINIE(float(line.first.x()), float(line.first.y()), float(line.second.x()), float(line.second.y()));
        },
        [&] {
            each(PSIT, [&](int, QPointF p) {
                if (insidePlotArea(p))
                    drawPointSymbol(surface(), PSTYP, float(p.x()), float(p.y()));
            });
        },
        [&] {
            each(PNR, [&](int i, QPointF p) {
                // The number is the index in the list, so the first point is 0. It sits 1 mm right
                // of and 1 mm above the point, and needs a variable because TEXT may rewrite its
                // argument.
                QString number = QString::number(i);
                this->TEXT(float(p.x()) + 1, float(p.y()) - 1, number, 0, 0, 0, 0);
            });
        },
        [&] {
            if (TEXT.isEmpty())
                return;
            if (const auto label = SeriesLayout::label(LAGETEXT, points))
                this->TEXT(float(label->anchor.x()), float(label->anchor.y()), TEXT, 0, label->angle, label->arx,
                           label->ary);
        },
        [&] {
            for (const Segment& arrow : SeriesLayout::arrows(LAGEPFEIL, points))
                PFEIL(float(arrow.first.x()), float(arrow.first.y()), float(arrow.second.x()), float(arrow.second.y()));
        },
    });
    // Outside the steps, so a step that failed does not leave the series colour on the surface.
    if (ownColour && surface_)
        surface_->setForeColor(previousColour);
}

// The head is a closed triangle of the tip (XP2, YP2) and two barb ends, drawn as three lines that
// LINIE clips one by one.
void clsGRAFIK::PFEIL(float XP1, float YP1, float XP2, float YP2)
{
    const std::optional<ArrowBarbs> barbs = arrowBarbs(XP1, YP1, XP2, YP2);
    if (!barbs)
        return;
    const float x1 = float(barbs->first.x()), y1 = float(barbs->first.y());
    const float x2 = float(barbs->second.x()), y2 = float(barbs->second.y());
    LINIE(XP2, YP2, x1, y1);
    LINIE(XP2, YP2, x2, y2);
    LINIE(x1, y1, x2, y2);
}

} // namespace drawing

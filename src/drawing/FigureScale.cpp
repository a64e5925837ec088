/*
 * Converts between world coordinates and page millimetres, with MX and MY as world units per
 * millimetre. The page functions divide by a scale, so a scale of 0 gives nothing until
 * computeScales has filled it; the world functions multiply and undo them. With EXDL 10, RL 20,
 * XOFF 0, XMIN 0, MX 2 and OX 1, world 10 lands at 30 + 5 = 35, and 35 comes back as 2 * 5 = 10.
 */
#include "drawing/FigureScale.h"

#include "platform/RuntimeError.h"

#include <cmath>

namespace drawing {

namespace {

std::optional<float> finite(double value)
{
    // Checked after narrowing, so a value beyond float range counts as not finite too.
    const float single = float(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

} // namespace

std::optional<float> FigureScale::pageX(float x) const
{
    if (MX == 0)
        return std::nullopt;
    const double origin = double(EXDL) + XOFF + RL;
    return finite(OX == 1 ? origin + (double(x) - XMIN) / MX : origin + (double(XMAX) - x) / MX);
}

std::optional<float> FigureScale::pageY(float y) const
{
    if (MY == 0)
        return std::nullopt;
    const double origin = double(EYDO) + YOFF + RO;
    return finite(OY == 1 ? origin + (double(YMAX) - y) / MY : origin + (double(y) - YMIN) / MY);
}

std::optional<float> FigureScale::worldX(float xp, bool power) const
{
    double x =
        OX == 1 ? double(MX) * (double(xp) - EXDL - XOFF - RL) + XMIN : (double(EXDL) + XOFF + RL - xp) * MX + XMAX;
    x = float(x);
    return finite(power ? std::pow(10.0, x) : x);
}

std::optional<float> FigureScale::worldY(float yp, bool power) const
{
    double y =
        OY == 1 ? double(MY) * (double(RO) + EYDO + YOFF - yp) + YMAX : (double(yp) - EYDO - YOFF - RO) * MY + YMIN;
    y = float(y);
    return finite(power ? std::pow(10.0, y) : y);
}

void FigureScale::computeScales()
{
    if (MX == 0) {
        const double width = double(ELX) - RL - RR;
        if (width == 0)
            throw platform::RuntimeError(platform::err::DivisionByZero);
        MX = float((double(XMAX) - XMIN) / width);
    }
    if (MY == 0) {
        const double height = double(ELY) - RO - RU;
        if (height == 0)
            throw platform::RuntimeError(platform::err::DivisionByZero);
        MY = float((double(YMAX) - YMIN) / height);
    }
    // Either branch leaves MY / MX equal to MYMX: MX 2, MY 1 and ratio 1 raise MY to 2.
    if (MYMX > 0) {
        if (MX > MY)
            MY = MX * MYMX;
        else
            MX = MY / MYMX;
    }
}

// The scroll offsets are left out, so scrolling moves the world under a fixed rectangle.
ClipRect FigureScale::drawingArea() const { return {EXDL, EXDL + ELX, EYDO, EYDO + ELY}; }

ClipRect FigureScale::plotArea() const { return {EXDL + RL, EXDL + ELX - RR, EYDO + RO, EYDO + ELY - RU}; }

} // namespace drawing

/*
 * Draws one small marker around a centre straight onto the surface, with the strokes chosen by
 * number. The star adds an upright and a level line to the cross; an unknown number leaves the
 * surface untouched.
 */
#include "drawing/PointSymbol.h"

#include "platform/DrawingSurface.h"

namespace drawing {

namespace {

using Shape = platform::DrawingSurface::LineShape;

void cross(platform::DrawingSurface& s, float cx, float cy)
{
    constexpr float arm = 0.75f;
    s.Line(cx, cy, cx + arm, cy + arm);
    s.Line(cx, cy, cx - arm, cy + arm);
    s.Line(cx, cy, cx + arm, cy - arm);
    s.Line(cx, cy, cx - arm, cy - arm);
}

} // namespace

void drawPointSymbol(platform::DrawingSurface& s, int number, float cx, float cy)
{
    constexpr float halfSide = 0.5f;
    constexpr float radius = 0.7f;
    switch (number) {
    case 0:
        cross(s, cx, cy);
        break;
    case 1:
        s.Line(cx - halfSide, cy - halfSide, cx + halfSide, cy + halfSide, s.ForeColor(), Shape::FilledBox);
        break;
    case 2:
        s.Line(cx - halfSide, cy - halfSide, cx + halfSide, cy + halfSide, std::nullopt, Shape::Box);
        break;
    case 3:
        s.setFillColor(s.ForeColor());
        s.setFillStyle(0);
        s.Circle(cx, cy, radius);
        // Fill settings belong to the surface and outlast this call. Without this change a later
        // open circle, which sets no fill of its own, would come out with this one's.
        s.setFillStyle(1);
        s.setFillColor(0xFFFFFF);
        break;
    case 4:
        s.Circle(cx, cy, radius);
        break;
    case 5: {
        // The page's y grows downwards, so the apex lies above the centre; with a height of 1 the
        // centre is about a third above the base.
        const float startX = cx - 0.7f, baseY = cy + 0.33f, apexY = cy - 0.67f;
        s.Line(startX, baseY, startX + 1.4f, baseY);
        s.Line(startX + 1.4f, baseY, cx, apexY);
        s.Line(cx, apexY, startX, baseY);
        break;
    }
    case 6:
        cross(s, cx, cy);
        s.Line(cx - 0.75f, cy, cx + 0.75f, cy);
        s.Line(cx, cy - 0.75f, cx, cy + 0.75f);
        break;
    default:
        break;
    }
}

} // namespace drawing

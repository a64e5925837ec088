// The figure engine's circles and arcs.
#include "drawing/clsGRAFIK.h"

#include "drawing/CircleArcs.h"
#include "drawing/PageAngles.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"

#include <cmath>

namespace drawing {

// The centre and radius are first brought to page millimetres, then the curve is drawn either as
// chords through LINIE or as arcs planned by planArcs for the surface. A KO other than 0, 1 or 2
// draws nothing, though an AL2 of 0 has by then become 2 pi in the caller's variable.
void clsGRAFIK::KREIS(float XM, float YM, float R, float AL1, float& AL2, int16_t, bool BOKREISP, int16_t KO)
{
    platform::ErrorTrap trap(platform::vbFehlerNumberLinePrefix, QStringLiteral("KREIS"));
    if (AL2 == 0)
        AL2 = kTwoPi;
    PageCircle circle;
    if (KO == 0) {
        circle = {XM, YM, R};
    } else if (KO == 1) {
        // The page radius is the distance from the converted centre to the converted point at AL1,
        // so where the x and y scales differ it depends on AL1.
        const QPointF centre = pagePoint(XM, YM);
        const QPointF start = pagePoint(XM + R * std::cos(AL1), YM + R * std::sin(AL1));
        circle = {float(centre.x()), float(centre.y()),
                  float(std::hypot(start.x() - centre.x(), start.y() - centre.y()))};
    } else if (KO == 2) {
        // Only the centre is shifted; R is taken as millimetres. With XM 20, XOFF 5 and EXDL 10
        // the centre lies at x = 35.
        circle = {XM + scale_.XOFF + scale_.EXDL, YM + scale_.YOFF + scale_.EYDO, R};
    } else {
        return;
    }
    const ClipRect plot = scale_.plotArea();
    if (plotAreaInsideCircle(circle, plot))
        return;

    if (BOKREISP) {
        std::vector<float> ends;
        if (!trap.run([&] {
                ends = chordAngles(belowFullTurn(pageAngle(scale_.OX, scale_.OY, AL1)),
                                   belowFullTurn(pageAngle(scale_.OX, scale_.OY, AL2)));
            }))
            return;
        const auto point = [&](float angle) {
            return QPointF(circle.x + circle.radius * std::cos(angle), circle.y + circle.radius * std::sin(angle));
        };
        // n angles give n - 1 chords, so fewer than two draw nothing. LINIE cuts them at the plot
        // area.
        for (size_t k = 1; k < ends.size(); ++k) {
            const QPointF a = point(ends[k - 1]), b = point(ends[k]);
            LINIE(float(a.x()), float(a.y()), float(b.x()), float(b.y()));
        }
        return;
    }

    const ArcPlan plan = planArcs(circle, plot, AL1, AL2, scale_.OX, scale_.OY);
    trap.run([&] {
        platform::DrawingSurface& s = surface();
        if (plan.wholeCircle)
            s.Circle(circle.x, circle.y, circle.radius, s.ForeColor());
        for (const PrimitiveArc& arc : plan.arcs)
            s.Circle(circle.x, circle.y, circle.radius, s.ForeColor(), arc.start, arc.end);
    });
    // The box comes after the drawing, so arcs already in the plan are on the surface when it
    // appears.
    if (plan.outcome == ArcPlan::Outcome::OddCrossings)
        platform::msgBox(QStringLiteral("Ungerade Anzahl von Schnittpunkten des Kreises mit den Grenzen"),
                         platform::Buttons::OKOnly, platform::Icon::Exclamation, QStringLiteral("Bogen"));
    else if (plan.outcome == ArcPlan::Outcome::NegativeAngle)
        platform::msgBox(QStringLiteral("Winkel  H1 bzw. H2 < 0"), platform::Buttons::OKOnly,
                         platform::Icon::Exclamation, QStringLiteral("KREIS"));
}

} // namespace drawing

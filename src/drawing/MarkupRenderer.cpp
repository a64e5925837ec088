/*
 * Draws mark-up text on a surface, run by run along a baseline. The aligned calls convert and
 * parse the text, measure it, turn the alignment codes into a start point and draw, with error
 * traps around conversion, measuring and drawing. Drawing moves a pen point on by the length of
 * each run, while raising and lowering affect only the position of the run itself. The options
 * switch the differences between the callers, and the rotated printer is used only at an angle
 * other than 0.
 */
#include "drawing/MarkupRenderer.h"

#include "drawing/PageAngles.h"
#include "drawing/PointSymbol.h"
#include "platform/Conversions.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"

#include <QScopeGuard>
#include <cmath>
#include <optional>

namespace drawing {

namespace {

// The symbol number an "s" segment's characters begin with; 0 when they hold none.
int symbolNumber(const QString& digits)
{
    const QString trimmed = digits.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end].isDigit())
        ++end;
    // Nine digits at most, so the number fits an int; " 12ab" gives 12 and "ab" gives 0.
    return end == 0 ? 0 : trimmed.left(std::min<qsizetype>(end, 9)).toInt();
}

} // namespace

MarkupOptions MarkupOptions::figure()
{
    return {true, true, false, false, platform::vbFehlerPrefix, QStringLiteral("Text")};
}

MarkupOptions MarkupOptions::headFoot()
{
    return {false, false, true, false, platform::vbErrorPrefix, QStringLiteral("Sub TEXT, Klassenmodul clsGRAFIK")};
}

MarkupOptions MarkupOptions::table()
{
    return {false, true, false, true, platform::vbErrorPrefix, QStringLiteral("Sub TEXT, Klassenmodul clsGRAFIK")};
}

MarkupOptions MarkupOptions::gridCaption()
{
    return {false, false, false, true, platform::vbErrorPrefix, QStringLiteral("MSFlexGrid / Text")};
}

// The font table is copied, so later changes to the caller's table do not reach this renderer,
// while the surface is held by reference and must outlive it.
MarkupRenderer::MarkupRenderer(platform::DrawingSurface& surface, const FontTable& fonts, MarkupOptions options,
                               RotatedPrinter rotated)
    : surface_(surface), fonts_(fonts), options_(std::move(options)), rotated_(std::move(rotated))
{
}

void MarkupRenderer::drawAligned(const platform::Value& value, float x, float y, int16_t arx, int16_t ary)
{
    platform::ErrorTrap trap(options_.errorPrefix, options_.errorTitle);
    if (value.isNull() && options_.nullIsEmpty)
        return;
    QString text;
    if (!trap.run([&] { text = platform::toText(value); }))
        return;
    drawAligned(text, x, y, arx, ary);
}

void MarkupRenderer::drawAligned(const QString& text, float x, float y, int16_t arx, int16_t ary)
{
    if (text.isEmpty())
        return;
    platform::ErrorTrap trap(options_.errorPrefix, options_.errorTitle);
    const MarkupText markup = MarkupParser::parse(text);
    QSizeF extent;
    // Measured before draw switches fonts, so the alignment rests on the font the surface has at
    // the call.
    if (!trap.run([&] { extent = measure(markup.measuringText); }))
        return;
    trap.run([&] { draw(markup, anchor(x, y, extent, arx, ary, 0), 0); });
}

QSizeF MarkupRenderer::measure(const QString& measuringText)
{
    return QSizeF(surface_.TextWidth(measuringText), surface_.TextHeight(measuringText));
}

// Page y grows downwards, so moving back along the baseline subtracts in x and adds in y. A 20 by
// 4 extent at (50, 30), centred and bottom-aligned at angle 0, starts at (50 - 10, 30 - 4) = (40,
// 26).
QPointF MarkupRenderer::anchor(float x, float y, QSizeF extent, int16_t arx, int16_t ary, float angle)
{
    const double w = extent.width(), h = extent.height();
    const double c = std::cos(angle), s = std::sin(angle);
    double x0 = x, y0 = y;
    if (arx == 1) {
        x0 = x - w * c / 2;
        y0 = y + w * s / 2;
    } else if (arx == 2) {
        x0 = x - w * c;
        y0 = y + w * s;
    }
    if (ary == 1) {
        x0 -= h * s / 2;
        y0 -= h * c / 2;
    } else if (ary == 2) {
        x0 -= h * s;
        y0 -= h * c;
    }
    return QPointF(float(x0), float(y0));
}

// Positive lifts the run and negative lowers it. Heights are taken in the font now on the surface,
// so draw sets the run's font first. A text height of 4 gives 1 for a superscript and -1.4 for a
// subscript.
float MarkupRenderer::offsetOf(const MarkupRun& run)
{
    switch (run.shift) {
    case MarkupShift::Superscript:
        return 0.25f * surface_.TextHeight(run.text);
    case MarkupShift::Subscript:
        return -0.35f * surface_.TextHeight(run.text);
    case MarkupShift::PointSymbol:
        return options_.pointSymbols ? -0.5f * surface_.TextHeight(QStringLiteral("s")) : 0.0f;
    case MarkupShift::GreekRaise:
        return options_.raiseGreek ? 0.1f * surface_.TextHeight(QStringLiteral("g")) : 0.0f;
    case MarkupShift::None:
        break;
    }
    return 0;
}

void MarkupRenderer::draw(const MarkupText& markup, QPointF anchor, int16_t angle)
{
    const platform::SurfaceFont font0 = surface_.Font();
    // A run that fails to draw must not leave its font on the surface for the texts that follow.
    const auto restoreFont = qScopeGuard([&] { surface_.setFont(font0); });
    const float radians = angle * kOneDegree;
    const float c = std::cos(radians), s = std::sin(radians);
    float x0 = float(anchor.x()), y0 = float(anchor.y());

    for (const MarkupRun& run : markup.runs) {
        surface_.setFont(run.font == 0 ? font0 : fonts_.font(run.font));
        // This moves the pen itself, so the runs after it shift too.
        if (options_.shiftCodeCharacterOnPrinter && run.code == u"c" && surface_.isPrinter()) {
            const float shift = 0.35f * surface_.TextHeight(run.text);
            x0 += shift * c;
            y0 -= shift * s;
        }
        // A segment at an angle is printed in a font of its own, whose cell is its size widened by
        // a fixed factor; on a fine device such as the printer that font runs longer than the
        // segment's font, and the next segment must start where it ends, not inside it.
        std::optional<float> printedLength;
        const float d = offsetOf(run);
        // The offset acts at right angles to the baseline and stays out of x0 and y0, so the next
        // run returns to the line. At angle 0 an offset of 1 gives y0 - 1 before ScaleTop is taken
        // off.
        const float xp = x0 - d * s - surface_.ScaleLeft();
        const float yp = y0 - d * c - surface_.ScaleTop();
        if (run.shift == MarkupShift::PointSymbol && options_.pointSymbols) {
            drawPointSymbol(surface_, symbolNumber(run.text), xp + 0.5f * c, yp);
        } else if (!run.text.isEmpty()) {
            if (angle != 0 && rotated_) {
                printedLength =
                    rotated_(run.text, angle, xp, yp, int(std::nearbyint(surface_.FontSize())), surface_.FontName());
            } else {
                surface_.setCurrentX(xp);
                surface_.setCurrentY(yp);
                surface_.Print(run.text);
            }
        }
        // A point symbol advances by the width of its digits, as no printed length is set for it.
        const float w = printedLength ? *printedLength : surface_.TextWidth(run.text);
        x0 += w * c;
        y0 -= w * s;
    }
    if (markup.faultNumber != 0)
        throw platform::RuntimeError(markup.faultNumber);
}

} // namespace drawing

/*
 * Lays out and draws the head and foot lines of a page on a drawing surface. Binding the output
 * object comes first, because it measures the millimetres per surface unit on both axes, and the
 * margins are stored in surface units by dividing by those factors. Drawing then runs the head and
 * after it the foot as small trapped steps, which hand widths and positions to later steps through
 * local variables. Font settings and text output share one font table.
 */
#include "drawing/clsKOPFFUSS.h"

#include "drawing/DrawingSettings.h"
#include "drawing/HeadFootTexts.h"
#include "drawing/MarkupRenderer.h"
#include "platform/Conversions.h"
#include "platform/DateText.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace drawing {

namespace {
constexpr float kDefaultMargin = 15;
}

// Copies the extent in the surface's current scale mode, so a later change of scale does not reach
// the frame.
PageFrame PageFrame::of(const platform::DrawingSurface& surface)
{
    return {surface.ScaleWidth(), surface.ScaleHeight()};
}

platform::DrawingSurface& clsKOPFFUSS::surface() const { return platform::existing(surface_); }

void clsKOPFFUSS::setAUSGABEOBJEKT(const PageFrame& RAHMENOBJEKT, platform::DrawingSurface* EOBJEKT)
{
    frame_ = RAHMENOBJEKT;
    surface_ = EOBJEKT;
    platform::DrawingSurface& s = surface();
    const int16_t mode = s.ScaleMode();
    // Read before the switch to millimetres, since the same extent is needed in both units: 400
    // units that measure 200 mm give 0.5 mm per unit.
    const float left = s.ScaleLeft(), top = s.ScaleTop(), width = s.ScaleWidth(), height = s.ScaleHeight();
    s.setScaleMode(platform::DrawingSurface::Millimetres);
    const float widthMm = s.ScaleWidth(), heightMm = s.ScaleHeight();
    // A user scale is defined by its corners, so it is restored from them; the other modes are
    // restored by their number.
    if (mode == platform::DrawingSurface::UserScale)
        s.Scale(left, top, left + width, top + height);
    else
        s.setScaleMode(mode);
    // Tested only after the scale is restored, so the error leaves the surface in its former mode.
    // The new frame and surface are already stored by then, while factors and margins keep their
    // old values.
    if (width == 0 || height == 0)
        throw platform::RuntimeError(platform::err::DivisionByZero);
    mmPerUnitX_ = widthMm / width;
    mmPerUnitY_ = heightMm / height;
    // Must follow the two factors, which the margin conversion divides by.
    setRANDABSTAND(QString(), kDefaultMargin);
    SCHRIFTEINSTELLUNGEN(0, false);
}

void clsKOPFFUSS::setRANDABSTAND(const QString& LAGE, float millimetres)
{
    // At 0.5 mm per unit a margin of 15 mm becomes 30 units. Top and bottom use the vertical
    // factor, left and right the horizontal one, as the axes may be scaled differently.
    const float vertical = millimetres / mmPerUnitY_, horizontal = millimetres / mmPerUnitX_;
    if (LAGE == QLatin1String("oben"))
        margins_.top = vertical;
    else if (LAGE == QLatin1String("unten"))
        margins_.bottom = vertical;
    else if (LAGE == QLatin1String("links"))
        margins_.left = horizontal;
    else if (LAGE == QLatin1String("rechts"))
        margins_.right = horizontal;
    else
        margins_ = {vertical, vertical, horizontal, horizontal};
}

void clsKOPFFUSS::SCHRIFTEINSTELLUNGEN(int16_t size, bool bold)
{
    platform::ErrorTrap trap(platform::vbErrorPrefixNoBlank, QStringLiteral("Schrifteinstellungen"));
    applyFontSettings(trap, surface_, fonts_, QString(), size, bold, false, false, 0);
}

void clsKOPFFUSS::text(const QString& shown, float x, float y, int16_t arx, int16_t ary)
{
    MarkupRenderer(surface(), fonts_, MarkupOptions::headFoot()).drawAligned(shown, x, y, arx, ary);
}

void clsKOPFFUSS::KOPFFUSSZEILE()
{
    // Each step is trapped on its own: OK after a failure goes on with the next step, so one
    // line that cannot be drawn does not cost the lines after it.
    platform::ErrorTrap trap(platform::vbErrorPrefix, QStringLiteral("Kopffuß-Zeile"));
    // The outer guard also covers the work between the steps, such as looking up the words for the
    // language.
    trap.guard([&] {
        drawHead(trap);
        drawFoot(trap);
    });
}

void clsKOPFFUSS::drawHead(platform::ErrorTrap& trap)
{
    // Without words for the language the record label keeps its previous text, the project is
    // drawn as an empty text and the page number is left out.
    const std::optional<HeadFootWords> words = headFootWords(sprache_);
    // Shared by the steps below. A value whose step fails stays 0, and later steps calculate with
    // that.
    float available = 0, titleHeight = 0, lineHeight = 0, projectLeft = 0, projectTop = 0;
    QString identifierText;
    trap.step([&] {
        if (words)
            recordLabel_ = identifiers_.size() == 1 ? words->oneRecord : words->records;
    });
    // The label and the identifiers are measured at size 10, the size they are drawn in further
    // down.
    trap.step([&] { surface().setFontSize(10); });
    trap.step(
        [&] { available = frame_.ScaleWidth - margins_.left - margins_.right - surface().TextWidth(recordLabel_); });
    // Has to run before the title step, because the callback measures in the surface's current
    // font and the title switches it to 16 bold.
    trap.step([&] {
        identifierText =
            fittedIdentifiers(identifiers_, available, [this](const QString& t) { return surface().TextWidth(t); });
    });
    trap.step([&] {
        SCHRIFTEINSTELLUNGEN(16, true);
        text(ueberschrift_, margins_.left, margins_.top, 0, 0);
        titleHeight = surface().TextHeight(ueberschrift_);
    });
    // A fixed 9 mm below the top margin whatever the title's height; at 0.5 mm per unit that is 18
    // units.
    const float identifierLine = margins_.top + 9 / mmPerUnitY_;
    trap.step([&] {
        SCHRIFTEINSTELLUNGEN(10, false);
        if (!identifierText.isEmpty())
            text(recordLabel_ + QLatin1Char(' ') + identifierText, margins_.left, identifierLine, 0, 0);
        // Measured while size 10 is set; the comment line and the project line are both placed
        // from it.
        lineHeight = surface().TextHeight(identifierText);
    });
    trap.step([&] {
        if (!kommentar_.isEmpty())
            text(kommentar_, margins_.left, identifierLine + 1.5f * lineHeight, 0, 0);
    });
    trap.step([&] {
        // The project ends at the right margin, its bottom level with the title's.
        projectTop = margins_.top + titleHeight - lineHeight;
        const QString project = words ? words->project + projekt_ : QString();
        projectLeft = frame_.ScaleWidth - margins_.right - surface().TextWidth(project);
        text(project, projectLeft, projectTop, 0, 0);
    });
    trap.step([&] {
        // The gap before it is measured with the German word in every language.
        const QString pageNumbers = QString::number(seite_) + QLatin1Char('/') + QString::number(seitenanzahl_);
        // For page 3 of 12 the measured text is fifteen blanks and "Seite 3/12". The number starts
        // that far left of the project, and the width of the blanks remains as the gap.
        const float pageLeft =
            projectLeft - surface().TextWidth(QString(15, QLatin1Char(' ')) + QStringLiteral("Seite ") + pageNumbers);
        if (ebokfs_ && words)
            text(words->page + pageNumbers, pageLeft, projectTop, 0, 0);
    });
}

void clsKOPFFUSS::drawFoot(platform::ErrorTrap& trap)
{
    const std::optional<HeadFootWords> words = headFootWords(sprache_);
    float firstLine = 0, secondLine = 0;
    trap.step([&] {
        SCHRIFTEINSTELLUNGEN(7, false);
        surface().setFontSize(7);
    });
    trap.step([&] {
        platform::DrawingSurface& s = surface();
        const QString developer = words ? words->developer + programmierer_ : QString();
        // Both lines of the right column start at the same x, set by the wider one: with widths of
        // 40 and 55 that is 55 units left of the right margin.
        const float rightColumn =
            frame_.ScaleWidth - margins_.right - std::max(s.TextWidth(copyright_), s.TextWidth(developer));
        // The first line sits at the bottom margin and the second one text height lower, inside
        // the margin. The next two steps reuse both heights.
        firstLine = frame_.ScaleHeight - margins_.bottom;
        secondLine = firstLine + s.TextHeight(programmierer_);
        text(developer, rightColumn, firstLine, 0, 2);
        text(copyright_, rightColumn, secondLine, 0, 2);
    });
    trap.step([&] {
        platform::DrawingSurface& s = surface();
        // The middle of the space between the two licence texts: with a width of 200, margins of
        // 15 and texts of 40 and 20, the space runs from 55 to 165 and the centre is 110.
        const float centre = (margins_.left + s.TextWidth(lizenznehmer_) + frame_.ScaleWidth - s.TextWidth(lizenzgeber_)
                              - margins_.right)
            / 2;
        // Cuts off the time of day, so a serial of 100.75 is converted to text as 100.
        const platform::Value date = platform::Value::fromDate({std::floor(datum_.serial)});
        text(platform::toText(date), centre, firstLine, 1, 2);
        text(platform::formatDate(uhrzeit_, QStringLiteral("hh:mm")), centre, secondLine, 1, 2);
    });
    trap.step([&] {
        text(words ? words->editor + bearbeiter_ : QString(), margins_.left, firstLine, 0, 2);
        text(lizenznehmer_, margins_.left, secondLine, 0, 2);
    });
}

} // namespace drawing

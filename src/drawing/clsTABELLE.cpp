/*
 * Draws a framed table through separate calls for header, body and footer, each placed by the
 * heights that the earlier calls stored. The column widths must be set first, as they fix the
 * column edges and size several per-column lists. The body call chooses the rows to show and
 * gathers the column statistics, which the footer call copies into the caller's cells before
 * drawing them. Title and footnote are positioned from the same origin and heights, so the
 * footnote belongs after the sections.
 */
#include "drawing/clsTABELLE.h"

#include "drawing/DrawingSettings.h"
#include "drawing/MarkupRenderer.h"
#include "drawing/PointSymbol.h"
#include "drawing/ScrollBar.h"
#include "drawing/Statistics.h"
#include "platform/CheckedElement.h"
#include "platform/Conversions.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace drawing {

namespace {

using platform::element;
using platform::Value;

const Value& cell(const clsTABELLE::Cells& X, int column, int row) { return element(element(X, column), row); }

QString plainText(const Value& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::toText(value);
}

// Only the branch without a format turns Null and empty values into blank text; with a format the
// value is passed on as it is.
QString cellText(const Value& value, const QString& format)
{
    return format.isEmpty() ? plainText(value) : platform::format(value, format);
}

// The table's own symbol colours, codes 0 to 7.
std::optional<int32_t> symbolColour(double code)
{
    // Red is the lowest byte, green the second and blue the third, so code 4, 255 + 255 * 65536,
    // is magenta.
    constexpr int32_t colours[] = {255 * 65536, 255 * 256, 255 * 256 + 255 * 65536, 255, 255 + 255 * 65536, 180 * 256,
                                   180 * 65536, 0};
    // Codes such as 8 or 2.5 have no colour, and neither has NaN, which is unequal to its own
    // floor. The test also keeps the array index below in range.
    if (code < 0 || code > 7 || code != std::floor(code))
        return std::nullopt;
    return colours[int(code)];
}

const QString kSymbolFormat = QStringLiteral("SYMBOL");

} // namespace

platform::DrawingSurface& clsTABELLE::surface() const { return platform::existing(surface_); }

void clsTABELLE::setEOBJEKT(platform::DrawingSurface* surface)
{
    surface_ = surface;
    // Null detaches the table; the density and font settings of the previous surface stay stored.
    if (!surface_)
        return;
    // Cached for the line settings, so the surface has to be set again if its scale changes.
    pixelsPerUnitX_ = float(surface_->pixelsPerUnitX());
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
}

void clsTABELLE::setELSB(const std::vector<float>& widths)
{
    elsb_ = widths;
    const size_t columns = widths.size();
    elgit_.assign(columns, 0);
    // Five columns have four inner borders. The lower limit of 2 keeps one entry and stops the
    // unsigned subtraction from wrapping when there are no columns. The alignment and format lists
    // are not touched here.
    elgitleer_.assign(std::max<size_t>(columns, 2) - 1, 0);
    elmw_.assign(columns, 0);
}

void clsTABELLE::LINIENEINSTELLUNGEN(int16_t LINIENART, float LINIENBREITE, int32_t FARBE)
{
    platform::ErrorTrap trap(platform::vbErrorPrefixNoColon, QStringLiteral("Linieneinstellungen"));
    applyLineSettings(trap, surface_, LINIENART, LINIENBREITE, pixelsPerUnitX_, FARBE);
}

void clsTABELLE::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                                      bool KURSIV, int32_t FARBE)
{
    platform::ErrorTrap trap(platform::vbErrorPrefixNoBlank, QStringLiteral("Schrifteinstellungen"));
    applyFontSettings(trap, surface_, fonts_, SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, FARBE);
}

float clsTABELLE::columnLeft(int column) const
{
    // With widths 20, 30, 40 and a left edge of 2.5, column 2 starts at 52.5. An index equal to
    // the number of widths gives the right edge of the last column; a larger one is out of range,
    // and the widths must be set.
    return left() + std::accumulate(elsb_->begin(), elsb_->begin() + column, 0.0f);
}

void clsTABELLE::drawText(const QString& text, float x, float y, int16_t arx, int16_t ary)
{
    MarkupRenderer(surface(), fonts_, MarkupOptions::table()).drawAligned(text, x, y, arx, ary);
}

void clsTABELLE::TABELLE(Cells& X, int16_t POSITION)
{
    if (!elsb_) {
        platform::msgBox(QStringLiteral("Angabe der Spaltenbreiten in Objekt ") + surface().Name()
                             + QStringLiteral(" fehlt !"),
                         platform::Buttons::OKOnly, platform::Icon::Exclamation, QStringLiteral("Tabelle"));
        return;
    }
    Section section;
    // Columns without a width or without cells are not drawn. The row count comes from the first
    // column alone, so the others need at least as many rows.
    section.columns = int(std::min(elsb_->size(), X.size()));
    section.rows = X.empty() ? 0 : int(X.front().size());
    width_ = std::accumulate(elsb_->begin(), elsb_->begin() + section.columns, 0.0f);
    // The measured height is stored, so later sections keep it even if the font changes in
    // between.
    if (rows_.rowHeight <= 0)
        rows_.rowHeight = surface().TextHeight(QStringLiteral("X"));
    if (POSITION == 1)
        drawBody(X, section);
    else if (POSITION == 2)
        drawFooter(X, section);
    else
        drawHeader(X, section);
}

void clsTABELLE::drawFrame(float boxTop, float height)
{
    using Shape = platform::DrawingSurface::LineShape;
    surface().Line(left(), boxTop, left() + width_, boxTop + height, std::nullopt, Shape::Box);
    // A second box half a millimetre outside the first makes the frame double.
    surface().Line(left() - 0.5f, boxTop - 0.5f, left() + width_ + 0.5f, boxTop + height + 0.5f, std::nullopt,
                   Shape::Box);
}

void clsTABELLE::drawColumnBorder(int column, float from, float to)
{
    const float x = columnLeft(column + 1);
    const int16_t lines = element(elgit_, column);
    // Only the value 2 adds the second line; a larger value draws a single one.
    if (lines >= 1)
        surface().Line(x, from, x, to);
    if (lines == 2)
        surface().Line(x + 0.5f, from, x + 0.5f, to);
}

void clsTABELLE::drawColumnLines(int columns, float lineTop, float height)
{
    // Stops before the last column, whose right edge belongs to the frame.
    for (int i = 0; i + 1 < columns; ++i)
        drawColumnBorder(i, lineTop, lineTop + height);
}

void clsTABELLE::drawHeader(const Cells& X, const Section& section)
{
    // Stored because the body, footer and footnote are placed below it.
    headerHeight_ = rows_.sectionHeight(section.rows);
    drawFrame(top(), headerHeight_);
    for (int i = 0; i + 1 < section.columns; ++i) {
        // The border may be left out or shortened where header rows are joined across it; an empty
        // result draws none.
        const auto line = headerBorderLine(rows_, section.rows, element(elgitleer_, i), top());
        if (line)
            drawColumnBorder(i, line->first, line->second);
    }
    for (int j = 0; j < section.rows; ++j) {
        // The lower edge of the row's text area: with spacing 1, row height 4 and pitch 6, row 2
        // lies 1 + 4 + 12 = 17 below the top.
        const float y = top() + rows_.spacing + rows_.rowHeight + j * rows_.pitch();
        // A joined cell shows the content of its first column, centred over the whole span; the
        // cells of the other columns in the span are not drawn.
        for (const auto& [first, last] : headerCells(section.columns, elgitleer_, j)) {
            const float width = columnLeft(last + 1) - columnLeft(first);
            MarkupRenderer(surface(), fonts_, MarkupOptions::table())
                .drawAligned(cell(X, first, j), columnLeft(first) + width / 2, y - 1.5f, 1, 1);
        }
    }
}

BodyWindow clsTABELLE::bodyWindow(int rows)
{
    // Without a scroll bar the window takes in all rows. With no rows the last index is -1, so the
    // drawing loop does not run.
    if (!bar_)
        return {0, int16_t(rows - 1), rows_.sectionHeight(rows)};
    const BodyScrollBar bar{bar_->value(), bar_->minimum(), bar_->maximum(), bar_->shown(), bar_->placement().height};
    if (surface().isPrinter())
        return bodyOnPrinter(rows_, rows, bar);
    const TablePlace place{ero_, erl_, eru_, width_};
    // Uses the stored header height, which is one reason the header has to be drawn before the
    // body. A result of neither Hide nor Place leaves the bar as it is.
    const BodyOnScreen body = bodyOnScreen(rows_, rows, headerHeight_, place, surface().ScaleHeight(), bar);
    if (body.bar == BodyOnScreen::Bar::Hide)
        bar_->setVisible(false);
    else if (body.bar == BodyOnScreen::Bar::Place)
        bar_->place(surface(), body.placement);
    return body.window;
}

void clsTABELLE::drawBody(const Cells& X, const Section& section)
{
    const BodyWindow window = bodyWindow(section.rows);
    // The chosen window replaces whatever row range was set from outside.
    eez_ = window.first;
    elz_ = window.last;
    bodyHeight_ = window.height;
    // The offset of 0.5 makes the double frames overlap: the body's inner top line falls on the
    // header's outer bottom line, and its outer top line on the header's inner one.
    const float boxTop = top() + headerHeight_ + 0.5f;
    drawFrame(boxTop, bodyHeight_);
    drawColumnLines(section.columns, boxTop, bodyHeight_);
    // Rows are placed relative to the first visible one: when the window starts at row 5, row 7
    // takes the third place.
    for (int j = eez_; j <= elz_; ++j)
        drawRow(X, section.columns, j,
                top() + headerHeight_ + rows_.spacing + rows_.rowHeight + (j - eez_) * rows_.pitch());
    // Works on the whole column, including rows scrolled out of view.
    gatherStatistics(X, section.columns);
}

void clsTABELLE::drawRow(const Cells& X, int columns, int row, float referenceLine)
{
    for (int i = 0; i < columns; ++i) {
        const QString& format = element(elformat_, i);
        // The symbol is centred in the column and half a row height above the reference line;
        // other formats go through the text path.
        if (format == kSymbolFormat)
            PUNKTSYMBOL(columnLeft(i) + (*elsb_)[size_t(i)] / 2, referenceLine - rows_.rowHeight / 2, cell(X, i, row));
        else
            drawCellText(cellText(cell(X, i, row), format), i, referenceLine);
    }
}

void clsTABELLE::drawCellText(const QString& text, int column, float referenceLine)
{
    const float x = columnLeft(column), width = (*elsb_)[size_t(column)], y = referenceLine - 1;
    switch (element(ela_, column)) {
    case 0:
        drawText(text, x + 1.5f, y, 0, 1);
        break;
    case 1:
        drawText(text, x + width / 2, y, 1, 1);
        break;
    case 2:
        drawText(text, x + width - 1.5f, y, 2, 1);
        break;
    case 3: {
        const int point = pointPosition(text);
        // The width of the text before the point is what lets the points of a column line up.
        // Without a positive position it counts as 0.
        const float throughPoint = point > 0 ? surface().TextWidth(text.left(point)) : 0.0f;
        drawText(text, decimalAlignedLeft(x, width, throughPoint, element(elformat_, column)), y, 0, 1);
        break;
    }
    // Other alignment codes draw no text.
    default:
        break;
    }
}

void clsTABELLE::gatherStatistics(const Cells& X, int columns)
{
    // Rebuilt for each body, so columns not marked for statistics hold empty values.
    statistics_.assign(3, std::vector<Value>(size_t(columns)));
    for (int i = 0; i < columns; ++i) {
        if (element(elmw_, i) != 1)
            continue;
        std::vector<float> values;
        bool zeroMet = false;
        for (const Value& v : element(X, i)) {
            const float number = platform::toSingle(v);
            // One zero discards the whole column: 4, 6, 0, 8 gives the default statistics, not
            // those of 4 and 6.
            if (number == 0) {
                zeroMet = true;
                break;
            }
            values.push_back(number);
        }
        const std::vector<Value> shown = shownStatistics(zeroMet ? ColumnStatistics{} : STATISTIK(values));
        // The table has three rows, so no more than three values may come back for a column.
        for (std::size_t row = 0; row < shown.size(); ++row)
            statistics_[row][size_t(i)] = shown[row];
    }
}

void clsTABELLE::drawFooter(Cells& X, const Section& section)
{
    footerHeight_ = rows_.sectionHeight(section.rows);
    // The sum of the 0.5 offset of the body and another 0.5, so the footer's frame overlaps the
    // body's in the same way.
    const float boxTop = top() + headerHeight_ + bodyHeight_ + 1;
    drawFrame(boxTop, footerHeight_);
    drawColumnLines(section.columns, boxTop, footerHeight_);
    for (int i = 0; i < section.columns; ++i) {
        if (element(elmw_, i) != 1)
            continue;
        // Overwrites the caller's cells in marked columns, at most the first three rows. The
        // statistics exist only once a body has been drawn.
        for (int k = 0; k < std::min(section.rows, 3); ++k)
            X[size_t(i)].at(size_t(k)) = element(element(statistics_, k), i);
    }
    for (int j = 0; j < section.rows; ++j) {
        const float y = top() + headerHeight_ + bodyHeight_ + rows_.spacing + rows_.rowHeight + j * rows_.pitch();
        for (int i = 0; i < section.columns; ++i)
            drawCellText(cellText(cell(X, i, j), element(elformat_, i)), i, y);
    }
}

void clsTABELLE::PUNKTSYMBOL(float x, float y, const Value& code)
{
    const double number = platform::toDouble(code);
    // The colour lookup also decides whether anything is drawn, so an invalid code returns before
    // the surface is changed.
    const std::optional<int32_t> colour = symbolColour(number);
    if (!colour)
        return;
    platform::DrawingSurface& s = surface();
    const int32_t previous = s.ForeColor();
    s.setForeColor(*colour);
    if (number == 7) {
        s.PSet(x, y);
    } else {
        drawPointSymbol(s, int(number), x, y);
        // After symbol 3 the fill is set to fixed values, while the drawing colour below returns
        // to the one saved before.
        if (number == 3) {
            s.setFillStyle(1);
            s.setFillColor(0);
        }
    }
    s.setForeColor(previous);
}

void clsTABELLE::TITEL(const Value& TXT)
{
    // Placed above the table's top edge by the row spacing and a further 1.5 mm.
    MarkupRenderer(surface(), fonts_, MarkupOptions::table())
        .drawAligned(TXT, left(), top() - rows_.spacing - 1.5f, 0, 2);
}

void clsTABELLE::FUSSNOTE(const Value& TXT)
{
    // A section that was never drawn counts as height 0; one drawn earlier counts with its latest
    // height.
    const float y = top() + headerHeight_ + bodyHeight_ + footerHeight_ + rows_.spacing + 1.5f;
    MarkupRenderer(surface(), fonts_, MarkupOptions::table()).drawAligned(TXT, left() + 1.5f, y, 0, 0);
}

} // namespace drawing

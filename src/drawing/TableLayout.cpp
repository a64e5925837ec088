/*
 * Works out which parts of a framed table go where, and draws nothing. Screen and printer take the
 * same path: lastFittingRow counts how many row lines fit, firstRowShown turns the bar's value
 * into a first row, and sectionHeight gives the frame's height. Row indices count from 0, so a
 * window index becomes a number of rows by adding 1.
 */
#include "drawing/TableLayout.h"

#include "platform/CheckedElement.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace drawing {

int TableRows::lastFittingRow(int rowCount, float start, float limit) const
{
    float y = start;
    for (int i = 0; i < rowCount; ++i) {
        // A line exactly on the limit still fits. With start 5, pitch 5 and limit 17 the lines at
        // 5, 10 and 15 pass, and the answer is 2.
        if (y > limit)
            return i - 1;
        y += pitch();
    }
    return rowCount - 1;
}

int16_t firstRowShown(const BodyScrollBar& bar, int rowCount, int fitting)
{
    // The window holds fitting + 1 rows, so rowCount - 1 - fitting is the first row at the bar's
    // end. With 50 rows and fitting 9, a bar halfway gives 0.5 * 40, so row 20.
    const double first = scrolledFraction(bar.value, bar.minimum, bar.maximum) * (rowCount - 1 - fitting);
    return int16_t(std::max(0.0, std::nearbyint(first)));
}

BodyOnScreen bodyOnScreen(const TableRows& rows, int rowCount, float headerHeight, const TablePlace& place,
                          float scaleHeight, const BodyScrollBar& bar)
{
    BodyOnScreen body;
    const float firstLine = place.topMargin + headerHeight + rows.spacing + rows.rowHeight;
    const float limit = scaleHeight - place.bottomMargin;
    if (bar.value == 0) {
        body.window = {0, int16_t(rowCount - 1), rows.sectionHeight(rowCount)};
        // Tried with the height of all rows first. A table that fills the box exactly counts as
        // too high and gets a bar.
        if (scaleHeight > headerHeight + body.window.height + place.topMargin + place.bottomMargin) {
            body.bar = BodyOnScreen::Bar::Hide;
            return body;
        }
        body.bar = BodyOnScreen::Bar::Place;
        body.placement = tableScrollBar(place.leftMargin, place.width, place.topMargin + headerHeight + 0.5f,
                                        scaleHeight, place.bottomMargin);
        const int fitting = rows.lastFittingRow(rowCount, firstLine, limit);
        body.window.last = int16_t(fitting);
        body.window.height = rows.sectionHeight(fitting + 1);
        return body;
    }
    const int fitting = rows.lastFittingRow(rowCount, firstLine, limit);
    body.window.first = firstRowShown(bar, rowCount, fitting);
    body.window.last = int16_t(std::min(body.window.first + fitting, rowCount - 1));
    body.window.height = rows.sectionHeight(fitting + 1);
    return body;
}

BodyWindow bodyOnPrinter(const TableRows& rows, int rowCount, const BodyScrollBar& bar)
{
    BodyWindow window{0, int16_t(rowCount - 1), 0};
    if (bar.shown) {
        // Counted from the bar's top as the screen counted them (the body's first line lies
        // spacing + row height - 0.5 below it), so the paper shows exactly the screen's window.
        const int fitting = rows.lastFittingRow(rowCount, rows.spacing + rows.rowHeight - 0.5f, bar.height);
        window.first = firstRowShown(bar, rowCount, fitting);
        window.last = int16_t(std::min(window.first + fitting, rowCount - 1));
    }
    // Taken from the rows really in the window, so the frame closes under the last one printed.
    window.height = rows.sectionHeight(window.last - window.first + 1);
    return window;
}

std::vector<std::pair<int, int>> headerCells(int columns, const std::vector<int16_t>& openRows, int row)
{
    std::vector<std::pair<int, int>> cells;
    for (int first = 0; first < columns;) {
        int last = first;
        // An entry tells in how many header rows, from the top, the border right of that column is
        // missing. Three columns with entries 2 and 0 give cells (0, 1) and (2, 2) in rows 0 and
        // 1, and three single cells in row 2. The final column's entry is not read.
        while (last < columns - 1 && platform::element(openRows, last) > row)
            ++last;
        cells.emplace_back(first, last);
        first = last + 1;
    }
    return cells;
}

std::optional<std::pair<float, float>> headerBorderLine(const TableRows& rows, int rowCount, int16_t openRows,
                                                        float top)
{
    const float bottom = top + rows.sectionHeight(rowCount);
    if (openRows == 0)
        return std::pair{top, bottom};
    // A border open in at least as many rows as the header has is open all the way down.
    if (openRows >= rowCount)
        return std::nullopt;
    // With one open row, row height 5 and spacing 1.5 the line starts 7.5 below the top.
    return std::pair{top + openRows * rows.rowHeight + rows.spacing + 1, bottom};
}

// indexOf gives -1 when there is no point, which becomes 0.
int pointPosition(const QString& text) { return int(text.indexOf(QLatin1Char('.'))) + 1; }

float decimalAlignedLeft(float columnLeft, float columnWidth, float widthThroughPoint, const QString& format)
{
    const float f = float(format.size());
    if (f == 0)
        throw platform::RuntimeError(platform::err::DivisionByZero);
    const float q = float(pointPosition(format));
    // A format with its point in the middle, such as "0.00" (4 / 2 - 2), shifts nothing. "0.000"
    // gives 0.5 / 5, so in a column 23 wide the number moves 1 to the left.
    const float shift = (columnWidth / 2 - 1.5f) * (f / 2 - q) / f;
    return columnLeft + columnWidth / 2 - widthThroughPoint - shift;
}

} // namespace drawing

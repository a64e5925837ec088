#pragma once

#include "drawing/ScrollBarPlacement.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace drawing {

// The arithmetic of a framed table in millimetres: section heights, which header cells join,
// which body rows a scroll bar's window shows, and where a number aligned on its point starts.
// Sections stack downwards; a section with r rows is 2 * spacing + (r - 1) * pitch + row height
// high, the pitch being the row height times the pitch factor.
struct TableRows {
    float spacing = 1.5f; // above the first and below the final row of a section
    float rowHeight = 0;
    float pitchFactor = 1;

    float pitch() const { return rowHeight * pitchFactor; }
    float sectionHeight(int rows) const { return 2 * spacing + (rows - 1) * pitch() + rowHeight; }
    // The highest row index, counted from 0, whose reference line still lies within the limit
    // when the first one lies at start; -1 when not even the first fits.
    int lastFittingRow(int rows, float start, float limit) const;
};

// The body rows drawn, first to last (last below first for an empty window), and the body's height.
struct BodyWindow {
    int16_t first = 0;
    int16_t last = -1;
    float height = 0;
};

// A bound scroll bar as the body's layout reads it.
struct BodyScrollBar {
    int value = 0;
    int minimum = 0;
    int maximum = 10000;
    bool shown = false;
    float height = 0; // as placed, in the picture box's units
};

// The body in a picture box with a bound scroll bar. At the bar's top position the bar is hidden
// when the whole table fits, and placed otherwise; at another position the bar stays as it is.
struct BodyOnScreen {
    BodyWindow window;
    enum class Bar { Keep, Hide, Place } bar = Bar::Keep;
    ScrollBarPlacement placement;
};

struct TablePlace {
    float topMargin = 0;    // above the header, without the offset
    float leftMargin = 0;   // beside the table, without the offset
    float bottomMargin = 0; // kept free below the body
    float width = 0;        // of the columns drawn
};

BodyOnScreen bodyOnScreen(const TableRows& rows, int rowCount, float headerHeight, const TablePlace& place,
                          float scaleHeight, const BodyScrollBar& bar);

// The body on the printer: the window the screen's bar shows when it is shown, every row otherwise.
BodyWindow bodyOnPrinter(const TableRows& rows, int rowCount, const BodyScrollBar& bar);

// The first body row for a bar's position when `fitting` is the highest window index that fits.
int16_t firstRowShown(const BodyScrollBar& bar, int rowCount, int fitting);

// The header cells of one header row: (first column, final column), each cell joining its
// column with the next while the border between them is left open in that row.
std::vector<std::pair<int, int>> headerCells(int columns, const std::vector<int16_t>& openRows, int row);

// Top and bottom of the line of a header border left open in its first openRows rows; nothing
// when the border is open in every header row.
std::optional<std::pair<float, float>> headerBorderLine(const TableRows& rows, int rowCount, int16_t openRows,
                                                        float top);

// The left edge of a number aligned on its decimal point in a column of the given width:
// widthThroughPoint is the width of the text up to and including its first ".", 0 without one.
// The format's own point sets where the point lies; an empty format is a division by zero.
float decimalAlignedLeft(float columnLeft, float columnWidth, float widthThroughPoint, const QString& format);

// The index, counted from 1, of the first "." of a text; 0 without one.
int pointPosition(const QString& text);

} // namespace drawing

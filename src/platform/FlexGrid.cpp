/*
 * Implements a scrolling table of text cells whose leading rows and columns stay put. Texts lie in
 * one row-major vector indexed through the column count, with widths, heights and alignments in
 * parallel vectors, so a change of size has to keep all of them in step. Setters check their
 * arguments first, change the state, then request a repaint, and also recompute the scroll ranges
 * where sizes or counts changed. The scroll bars count rows and columns rather than pixels, and
 * the geometry helpers turn their values into the viewport positions that painting, hit testing
 * and visibility tests share. Keyboard and mouse input moves the current cell or the opposite
 * corner of the selection, scrolls it into view and is passed on as signals.
 */
#include "platform/FlexGrid.h"

#include "platform/ColourValue.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr int DefaultColumnTwips = 960;
// Stored in place of a height; a row holding it is measured from the font each time its height is
// read.
constexpr int AutomaticHeight = -1;
constexpr int CellPadding = 2; // pixels between a cell's border and its text
constexpr int GridLineColour = 0xC0C0C0;
constexpr int FixedLineColour = 0x808080;
constexpr int WorkspaceColour = 0x808080;

// Setters call this before touching any state, so a rejected value leaves the grid as it was.
void require(bool valid)
{
    if (!valid)
        throw RuntimeError(err::InvalidPropertyValue);
}

bool isAlignmentCode(int code) { return code >= 0 && code <= FlexGrid::AlignGeneral; }

// Code 7 gives 7 / 3 = 2, right, and 7 % 3 = 1, vertically centred. Only 0 to 8 may come in: 9
// would index past the horizontal table, so the general form must be resolved by alignmentOf()
// first.
Qt::Alignment qtAlignment(int code)
{
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The bits add up: Shift with Alt gives 1 | 4 = 5.
int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

constexpr char16_t DeleteCharacter = 0x7F;
constexpr char16_t FirstPrintable = 0x20;
constexpr char16_t LargestCode = 0x7FFF; // codes travel on as 16-bit signed numbers

// The character code a key types. Window systems attach different texts to the same key (Ctrl+C
// as "\x03" or as "c", Delete as "\x7f" or nothing), so the code is taken from the key itself:
// Ctrl with a letter types its control code, Ctrl with any other key only a control character;
// Alt combinations, Delete and keys without a character type nothing. Ctrl+Alt is AltGr, which
// types its character.
std::optional<int> typedCharacterCode(const QKeyEvent& event)
{
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    if (alt && !ctrl)
        return std::nullopt;
    // Decided from the key before the text is looked at: Ctrl+C gives Key_C - Key_A + 1 = 3
    // whatever text came with it.
    if (ctrl && !alt && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    // Only the first UTF-16 unit counts. Surrogates start at 0xD800 and so fall to the LargestCode
    // test below.
    const char16_t code = text.front().unicode();
    if (code == DeleteCharacter || code > LargestCode || (ctrl && !alt && code >= FirstPrintable))
        return std::nullopt;
    return code;
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    // One step is one row or column, because the scroll bar values are counts and not pixels.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    // The counts already have their defaults but the vectors are still empty; this call brings
    // them to matching sizes, which every cell access relies on.
    resizeCells(rows_, cols_);
    updateScrollRanges();
}

// ---- counts and cells -----------------------------------------------------------------------

void FlexGrid::resizeCells(int rows, int cols)
{
    // Cells are stored row after row. With the column count unchanged each text keeps its index,
    // so resizing the vector just adds empty rows at the end or cuts the last ones.
    if (cols == cols_ || cells_.empty()) {
        cells_.resize(static_cast<size_t>(rows) * cols);
    } else {
        // A new column count shifts the index of each cell below row 0: going from 2 to 3 columns,
        // cell (1, 0) moves from index 2 to index 3. The part common to both sizes is therefore
        // moved into a fresh vector.
        std::vector<QString> resized(static_cast<size_t>(rows) * cols);
        const int keptRows = std::min(rows, rows_);
        const int keptCols = std::min(cols, cols_);
        for (int r = 0; r < keptRows; ++r)
            for (int c = 0; c < keptCols; ++c)
                resized[static_cast<size_t>(r) * cols + c] = std::move(cell(r, c));
        cells_ = std::move(resized);
    }
    // Set only after the move above, since cell() computes its index from the old cols_.
    rows_ = rows;
    cols_ = cols;
    // Existing entries keep their values; only added rows and columns get the defaults.
    rowHeights_.resize(rows, AutomaticHeight);
    colWidths_.resize(cols, DefaultColumnTwips);
    colAlignments_.resize(cols, AlignGeneral);
    fixedAlignments_.resize(cols, AlignLeftCenter);
    clampCurrentCell();
}

// Keeps the current cell and the selection corner inside a grid that has shrunk, so that Text()
// and Clip() can index without checks. It lowers positions only, and needs rows_ and cols_ to hold
// the new counts already.
void FlexGrid::clampCurrentCell()
{
    row_ = std::min(row_, rows_ - 1);
    rowSel_ = std::min(rowSel_, rows_ - 1);
    col_ = std::min(col_, cols_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
}

// A pending repaint already paints every cell as it is then: an import or a refresh writes tens
// of thousands of cells before the next paint, and asking each time would cost more than they do.
void FlexGrid::requestRepaint()
{
    if (repaintPending_)
        return;
    repaintPending_ = true;
    viewport()->update();
}

// For changes to counts, sizes or the font, which alter how much fits into the view. Narrowing a
// range can pull the scroll position back, in which case Scroll is emitted from here.
void FlexGrid::refreshCells()
{
    updateScrollRanges();
    requestRepaint();
}

void FlexGrid::setRows(int rows)
{
    require(rows >= 1 && rows >= fixedRows_);
    resizeCells(rows, cols_);
    refreshCells();
}

void FlexGrid::setCols(int cols)
{
    require(cols >= 1 && cols >= fixedCols_);
    resizeCells(rows_, cols);
    refreshCells();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    require(fixedRows >= 0 && fixedRows <= rows_);
    fixedRows_ = fixedRows;
    // The current cell is pushed out of the fixed rows, and the selection collapses to that row.
    // If all rows are fixed there is no data row to go to, and it stays where it is.
    if (row_ < fixedRows_ && rows_ > fixedRows_)
        row_ = rowSel_ = fixedRows_;
    refreshCells();
}

void FlexGrid::setFixedCols(int fixedCols)
{
    require(fixedCols >= 0 && fixedCols <= cols_);
    fixedCols_ = fixedCols;
    if (col_ < fixedCols_ && cols_ > fixedCols_)
        col_ = colSel_ = fixedCols_;
    refreshCells();
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= rows_)
        throw RuntimeError(err::SubscriptOutOfRange);
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= cols_)
        throw RuntimeError(err::SubscriptOutOfRange);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cell(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, QString text)
{
    checkRow(row);
    checkCol(col);
    cell(row, col) = std::move(text);
    requestRepaint();
}

// A `firstRow` at or past the end does nothing, while a negative one raises the subscript error.
// `text` refers into cells_ during the call, so `change` must not resize the grid. Texts that come
// back equal are not written and ask for no repaint.
void FlexGrid::changeColumn(int col, int firstRow, const std::function<QString(const QString& text)>& change)
{
    for (int row = firstRow; row < rows_; ++row) {
        checkRow(row);
        checkCol(col);
        QString& text = cell(row, col);
        QString changed = change(std::as_const(text));
        if (changed != text) {
            text = std::move(changed);
            requestRepaint();
        }
    }
}

QString FlexGrid::Text() const { return cell(row_, col_); }

void FlexGrid::setText(const QString& text) { setTextMatrix(row_, col_, text); }

QString FlexGrid::Clip() const
{
    QStringList lines;
    // The selection may run up or left from its anchor, so both ends are ordered first. With a
    // single cell selected the result is its text without separators.
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
        QStringList fields;
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            fields << cell(r, c);
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::setClip(const QString& text)
{
    // Other programs end their lines with CR LF or LF; a final line break starts no new row.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // The pattern tries CR LF before the single characters, so that pair counts as one break.
    // "a\r" splits into "a" and an empty line, which is dropped; an entirely empty text keeps its
    // one empty line and clears the top-left cell.
    QStringList lines = text.split(lineBreak);
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.pop_back();
    const int top = std::min(row_, rowSel_);
    const int left = std::min(col_, colSel_);
    // The smaller of text and block decides: five lines set on rows 2 to 4 write three rows. Cells
    // for which the text has no line or field keep their content.
    const int rowCount = std::min<int>(lines.size(), std::max(row_, rowSel_) - top + 1);
    const int colLimit = std::max(col_, colSel_) - left + 1;
    for (int i = 0; i < rowCount; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < std::min<int>(fields.size(), colLimit); ++j)
            cell(top + i, left + j) = fields[j];
    }
    requestRepaint();
}

void FlexGrid::AddItem(const QString& item, int index)
{
    require(index >= 0 && index <= rows_);
    // The new cells go in at index * cols_: with 3 columns, a row inserted at 2 takes indexes 6 to
    // 8. The current cell and the selection keep their row numbers, not their texts.
    cells_.insert(cells_.begin() + static_cast<ptrdiff_t>(index) * cols_, cols_, QString());
    rowHeights_.insert(rowHeights_.begin() + index, AutomaticHeight);
    ++rows_;
    const QStringList fields = item.split(QLatin1Char('\t'));
    // Surplus fields are dropped, and columns without a field stay empty.
    for (int c = 0; c < std::min<int>(fields.size(), cols_); ++c)
        cell(index, c) = fields[c];
    refreshCells();
}

void FlexGrid::RemoveItem(int index)
{
    // As with Rows, the grid keeps at least one row and all its fixed rows.
    require(index >= 0 && index < rows_ && rows_ > std::max(1, fixedRows_));
    const auto first = cells_.begin() + static_cast<ptrdiff_t>(index) * cols_;
    cells_.erase(first, first + cols_);
    rowHeights_.erase(rowHeights_.begin() + index);
    --rows_;
    // Has to follow the decrement, as it clamps against the new row count.
    clampCurrentCell();
    refreshCells();
}

// ---- current cell and selection -------------------------------------------------------------

void FlexGrid::setRow(int row)
{
    // Collapses the selection in the row direction only; colSel_ is untouched. It does not scroll
    // either, which is left to ensureVisible().
    require(row >= 0 && row < rows_);
    row_ = rowSel_ = row;
    requestRepaint();
}

void FlexGrid::setCol(int col)
{
    require(col >= 0 && col < cols_);
    col_ = colSel_ = col;
    requestRepaint();
}

void FlexGrid::setRowSel(int row)
{
    require(row >= 0 && row < rows_);
    rowSel_ = row;
    requestRepaint();
}

void FlexGrid::setColSel(int col)
{
    require(col >= 0 && col < cols_);
    colSel_ = col;
    requestRepaint();
}

// The scroll bar value counts rows scrolled past the fixed ones: with one fixed row, value 4 means
// row 5 comes first.
int FlexGrid::TopRow() const { return fixedRows_ + verticalScrollBar()->value(); }

void FlexGrid::setTopRow(int row)
{
    require(row >= 0 && row < rows_);
    // The scroll bar limits the value to its range, so a fixed row scrolls to the start and a row
    // near the end stops at the last full view. TopRow() can then differ from `row`.
    verticalScrollBar()->setValue(row - fixedRows_);
}

int FlexGrid::LeftCol() const { return fixedCols_ + horizontalScrollBar()->value(); }

void FlexGrid::setLeftCol(int col)
{
    require(col >= 0 && col < cols_);
    horizontalScrollBar()->setValue(col - fixedCols_);
}

// ---- sizes, alignment, colours --------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return colWidths_[col];
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    require(twips >= -1);
    // -1 stores the default width as a plain number, unlike row heights, where the automatic
    // marker itself is kept. 0 is accepted and leaves the column without width.
    colWidths_[col] = twips < 0 ? DefaultColumnTwips : twips;
    refreshCells();
}

// One line of text in the current font plus padding above and below.
int FlexGrid::defaultRowTwips() const { return qRound(pixelsToTwips(fontMetrics().height() + 2 * CellPadding, *this)); }

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    return rowHeights_[row] == AutomaticHeight ? defaultRowTwips() : rowHeights_[row];
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkRow(row);
    require(twips >= -1);
    rowHeights_[row] = twips < 0 ? AutomaticHeight : twips;
    refreshCells();
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return colAlignments_[col];
}

void FlexGrid::setColAlignment(int col, int code)
{
    checkCol(col);
    require(isAlignmentCode(code));
    colAlignments_[col] = code;
    requestRepaint();
}

int FlexGrid::FixedAlignment(int col) const
{
    checkCol(col);
    return fixedAlignments_[col];
}

void FlexGrid::setFixedAlignment(int col, int code)
{
    checkCol(col);
    require(isAlignmentCode(code));
    fixedAlignments_[col] = code;
    requestRepaint();
}

void FlexGrid::setBackColor(int32_t colour)
{
    // Kept as given and resolved by colourOf() on painting, so a system colour follows the
    // widget's palette.
    backColor_ = colour;
    requestRepaint();
}

void FlexGrid::setBackColorFixed(int32_t colour)
{
    backColorFixed_ = colour;
    requestRepaint();
}

void FlexGrid::setForeColor(int32_t colour)
{
    foreColor_ = colour;
    requestRepaint();
}

void FlexGrid::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    // Other values are stored and read back but show the default pointer. The cursor is set on the
    // viewport, as that is the widget lying under the mouse over the cells.
    if (pointer == CrossPointer)
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->unsetCursor();
}

QColor FlexGrid::colourOf(int32_t value) const
{
    // System colours have the top bit set and are thus negative as int32_t. The low byte is the
    // index: 0x80000005 & 0xFF = 5, the window background. Indexes without a case of their own get
    // the window colour.
    if (value >= 0)
        return toQColor(value);
    switch (value & 0xFF) {
    case 5:
        return palette().color(QPalette::Base);
    case 8:
        return palette().color(QPalette::Text);
    case 15:
        return palette().color(QPalette::Button);
    default:
        return palette().color(QPalette::Window);
    }
}

// ---- twips ----------------------------------------------------------------------------------

int FlexGrid::Left() const { return qRound(pixelsToTwips(x(), *this)); }

// Positions and sizes are held in whole pixels, so a value read back can differ slightly from the
// one set.
void FlexGrid::setLeft(int twips) { move(twipsToPixels(twips, *this), y()); }

int FlexGrid::Top() const { return qRound(pixelsToTwips(y(), *this)); }

void FlexGrid::setTop(int twips) { move(x(), twipsToPixels(twips, *this)); }

int FlexGrid::Width() const { return qRound(pixelsToTwips(width(), *this)); }

void FlexGrid::setWidth(int twips) { resize(twipsToPixels(twips, *this), height()); }

int FlexGrid::Height() const { return qRound(pixelsToTwips(height(), *this)); }

void FlexGrid::setHeight(int twips) { resize(width(), twipsToPixels(twips, *this)); }

// ---- geometry in viewport pixels ------------------------------------------------------------

int FlexGrid::colPixels(int col) const { return twipsToPixels(colWidths_[col], *this); }

int FlexGrid::rowPixels(int row) const { return twipsToPixels(RowHeight(row), *this); }

int FlexGrid::fixedWidthPixels() const
{
    int width = 0;
    for (int c = 0; c < fixedCols_; ++c)
        width += colPixels(c);
    return width;
}

int FlexGrid::fixedHeightPixels() const
{
    int height = 0;
    for (int r = 0; r < fixedRows_; ++r)
        height += rowPixels(r);
    return height;
}

// Fixed columns add up from 0, scrolling ones from the right edge of the fixed block, where
// LeftCol() stands. With 64-pixel columns, one of them fixed, and LeftCol() 3, column 4 is at 64 +
// 64 = 128 and column 2 at 64 - 64 = 0. Columns scrolled away thus get positions under or left of
// the fixed block, so a position alone does not show that a column is visible.
int FlexGrid::colX(int col) const
{
    int x = 0;
    const int first = col < fixedCols_ ? 0 : LeftCol();
    if (col >= fixedCols_)
        x = fixedWidthPixels();
    for (int c = first; c < col; ++c)
        x += colPixels(c);
    for (int c = col; c < first; ++c)
        x -= colPixels(c);
    return x;
}

// Same scheme as colX(), with TopRow() as the row that sits right below the fixed block.
int FlexGrid::rowY(int row) const
{
    int y = 0;
    const int first = row < fixedRows_ ? 0 : TopRow();
    if (row >= fixedRows_)
        y = fixedHeightPixels();
    for (int r = first; r < row; ++r)
        y += rowPixels(r);
    for (int r = row; r < first; ++r)
        y -= rowPixels(r);
    return y;
}

std::vector<int> FlexGrid::visibleRows() const
{
    std::vector<int> rows;
    for (int r = 0; r < fixedRows_; ++r)
        rows.push_back(r);
    // A row counts as soon as its top edge is above the bottom of the viewport, so one cut off
    // there is included.
    for (int r = TopRow(); r < rows_ && rowY(r) < viewport()->height(); ++r)
        rows.push_back(r);
    return rows;
}

std::vector<int> FlexGrid::visibleCols() const
{
    std::vector<int> cols;
    for (int c = 0; c < fixedCols_; ++c)
        cols.push_back(c);
    for (int c = LeftCol(); c < cols_ && colX(c) < viewport()->width(); ++c)
        cols.push_back(c);
    return cols;
}

// A coordinate that meets no cell leaves its -1, independently of the other one. Each cell
// includes its left and top edge but not the next cell's, so neighbours never both match and a
// column of zero width is never hit.
FlexGrid::CellAt FlexGrid::cellAt(const QPoint& pos) const
{
    CellAt at;
    for (int c : visibleCols())
        if (pos.x() >= colX(c) && pos.x() < colX(c) + colPixels(c))
            at.col = c;
    for (int r : visibleRows())
        if (pos.y() >= rowY(r) && pos.y() < rowY(r) + rowPixels(r))
            at.row = r;
    return at;
}

// The data cell under the pointer, or the nearest one when the pointer has left the data area.
FlexGrid::CellAt FlexGrid::dataCellNear(const QPoint& pos) const
{
    CellAt at = cellAt(pos);
    // Above the viewport the answer is the row before TopRow(), if there is one, so that a drag
    // held there scrolls up one row per mouse move. Below the last row the selection keeps its
    // present row. Columns work alike.
    if (at.row < 0)
        at.row = pos.y() < fixedHeightPixels() ? TopRow() - (TopRow() > fixedRows_ ? 1 : 0) : rowSel_;
    if (at.col < 0)
        at.col = pos.x() < fixedWidthPixels() ? LeftCol() - (LeftCol() > fixedCols_ ? 1 : 0) : colSel_;
    // std::clamp needs its lower bound not to exceed the upper, so callers must have at least one
    // data row and one data column.
    at.row = std::clamp(at.row, fixedRows_, rows_ - 1);
    at.col = std::clamp(at.col, fixedCols_, cols_ - 1);
    return at;
}

// Scrolling comes first because it changes what colX() returns. The viewport's own offset is added
// to make the result relative to the grid including its frame.
int FlexGrid::CellLeft()
{
    ensureVisible(row_, col_);
    return qRound(pixelsToTwips(viewport()->x() + colX(col_), *this));
}

int FlexGrid::CellTop()
{
    ensureVisible(row_, col_);
    return qRound(pixelsToTwips(viewport()->y() + rowY(row_), *this));
}

int FlexGrid::CellWidth() const { return qRound(pixelsToTwips(colPixels(col_), *this)); }

int FlexGrid::CellHeight() const { return qRound(pixelsToTwips(rowPixels(row_), *this)); }

bool FlexGrid::ColIsVisible(int col) const
{
    checkCol(col);
    // The LeftCol() test is needed because columns scrolled away have small or negative positions
    // that would pass the width test.
    return col < fixedCols_ || (col >= LeftCol() && colX(col) < viewport()->width());
}

bool FlexGrid::RowIsVisible(int row) const
{
    checkRow(row);
    return row < fixedRows_ || (row >= TopRow() && rowY(row) < viewport()->height());
}

// ---- scrolling ------------------------------------------------------------------------------

// The first scrolling row from which the rows down to `last` fit into the view; `last` itself
// when it alone is taller than the view.
int FlexGrid::firstRowShowing(int last) const
{
    // Works upwards from `last` while whole rows still fit: with 100 pixels available and 30-pixel
    // rows, `last` 9 uses 30, 60, then 90, and a fourth would need 120, so the answer is 7. The
    // result is never above `last`, even if the fixed rows fill the view.
    const int available = viewport()->height() - fixedHeightPixels();
    int first = last;
    int used = rowPixels(last);
    while (first > fixedRows_ && used + rowPixels(first - 1) <= available)
        used += rowPixels(--first);
    return first;
}

int FlexGrid::firstColShowing(int last) const
{
    const int available = viewport()->width() - fixedWidthPixels();
    int first = last;
    int used = colPixels(last);
    while (first > fixedCols_ && used + colPixels(first - 1) <= available)
        used += colPixels(--first);
    return first;
}

// Depends on the viewport size, the counts and all row and column sizes, and so has to run again
// after a change to any of them.
void FlexGrid::updateScrollRanges()
{
    // Scrolled to the end, the last row and column are in view.
    verticalScrollBar()->setRange(0, rows_ > fixedRows_ ? firstRowShowing(rows_ - 1) - fixedRows_ : 0);
    horizontalScrollBar()->setRange(0, cols_ > fixedCols_ ? firstColShowing(cols_ - 1) - fixedCols_ : 0);
    // A page is the number of default-height rows in the viewport, at least 1; the inner maximum
    // keeps the divisor from being 0. PageUp and PageDown use the same step.
    verticalScrollBar()->setPageStep(
        std::max(1, viewport()->height() / std::max(1, twipsToPixels(defaultRowTwips(), *this))));
    horizontalScrollBar()->setPageStep(1);
}

void FlexGrid::ensureVisible(int row, int col)
{
    // Scrolls as little as possible. If four equal rows fit, row 10 is in view for top rows 7 to
    // 10: from 3 the view goes to 7, from 12 to 10, and from 8 it stays. Fixed rows need no
    // scrolling and are skipped.
    if (row >= fixedRows_)
        setTopRow(std::clamp(TopRow(), firstRowShowing(row), row));
    if (col >= fixedCols_)
        setLeftCol(std::clamp(LeftCol(), firstColShowing(col), col));
}

// Qt calls this when a scroll bar value changes, whether by the user or through setTopRow() and
// setLeftCol(), so Scroll is emitted for both. The pixel deltas are of no use here, as the values
// count cells.
void FlexGrid::scrollContentsBy(int, int)
{
    requestRepaint();
    emit Scroll();
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
}

void FlexGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Automatic row heights follow the font, so the ranges change along with the look.
    if (event->type() == QEvent::FontChange)
        refreshCells();
}

// ---- painting -------------------------------------------------------------------------------

int FlexGrid::alignmentOf(int row, int col) const
{
    // A cell in a fixed row or column uses the fixed alignment of its column. The general form is
    // resolved here by the cell's text, so qtAlignment() does not receive code 9.
    const int code = row < fixedRows_ || col < fixedCols_ ? fixedAlignments_[col] : colAlignments_[col];
    if (code != AlignGeneral)
        return code;
    return parseNumber(cell(row, col)) ? AlignRightCenter : AlignLeftCenter;
}

void FlexGrid::paintCell(QPainter& painter, int row, int col, const QRect& rect) const
{
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    // The current cell is left out of the highlight although it belongs to the selection; it keeps
    // the normal colours and is marked by the dotted frame when the grid has focus.
    const bool current = row == row_ && col == col_;
    const bool selected = !fixed && !current && row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_)
        && col >= std::min(col_, colSel_) && col <= std::max(col_, colSel_);
    painter.fillRect(rect,
                     selected ? palette().color(QPalette::Highlight) : colourOf(fixed ? backColorFixed_ : backColor_));
    painter.setPen(colourOf(fixed ? FixedLineColour : GridLineColour));
    // Only the right and bottom lines are drawn, inside the cell's own rectangle, so neighbours do
    // not double them. The text rectangle below gives up one more pixel on those sides to stay off
    // the lines.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    const QString& text = cell(row, col);
    if (!text.isEmpty()) {
        painter.setPen(selected ? palette().color(QPalette::HighlightedText) : colourOf(foreColor_));
        painter.drawText(rect.adjusted(CellPadding, 0, -CellPadding - 1, -1), qtAlignment(alignmentOf(row, col)), text);
    }
    if (current && !fixed && hasFocus()) {
        painter.setPen(QPen(colourOf(foreColor_), 1, Qt::DotLine));
        // drawRect() reaches one pixel beyond the rectangle's right and bottom, so -2 puts the
        // frame just inside the grid lines: in a 64-pixel cell it covers pixels 1 to 62, and the
        // line is at 63.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void FlexGrid::paintEvent(QPaintEvent*)
{
    // Must be reset on each paint, or requestRepaint() would go on returning early and later
    // changes would not ask for a repaint.
    repaintPending_ = false;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colourOf(WorkspaceColour));
    // The same font that defaultRowTwips() measures, so texts fit the automatic row heights.
    painter.setFont(font());
    const std::vector<int> cols = visibleCols();
    for (int r : visibleRows()) {
        const int y = rowY(r);
        const int h = rowPixels(r);
        for (int c : cols)
            paintCell(painter, r, c, QRect(colX(c), y, colPixels(c), h));
    }
}

// ---- keyboard and mouse ---------------------------------------------------------------------

void FlexGrid::moveCurrent(int row, int col, bool extendSelection)
{
    // Without a data cell there is nothing to move to, and the clamps below would get reversed
    // bounds.
    if (rows_ <= fixedRows_ || cols_ <= fixedCols_)
        return;
    row = std::clamp(row, fixedRows_, rows_ - 1);
    col = std::clamp(col, fixedCols_, cols_ - 1);
    if (extendSelection) {
        rowSel_ = row;
        colSel_ = col;
    } else {
        row_ = rowSel_ = row;
        col_ = colSel_ = col;
    }
    // Follows the corner that moved; when a selection is extended, its anchor may scroll out of
    // view.
    ensureVisible(row, col);
    requestRepaint();
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    // Shift moves the free corner, other moves start at the anchor. With the current cell in row 4
    // and the selection reaching row 6, Shift+Down extends to row 7, while Down alone goes to row
    // 5 and collapses the selection. Steps past the edge are clamped by moveCurrent().
    const int fromRow = extend ? rowSel_ : row_;
    const int fromCol = extend ? colSel_ : col_;
    const int page = verticalScrollBar()->pageStep();
    switch (event->key()) {
    case Qt::Key_Up:
        return moveCurrent(fromRow - 1, fromCol, extend);
    case Qt::Key_Down:
        return moveCurrent(fromRow + 1, fromCol, extend);
    case Qt::Key_Left:
        return moveCurrent(fromRow, fromCol - 1, extend);
    case Qt::Key_Right:
        return moveCurrent(fromRow, fromCol + 1, extend);
    case Qt::Key_PageUp:
        return moveCurrent(fromRow - page, fromCol, extend);
    case Qt::Key_PageDown:
        return moveCurrent(fromRow + page, fromCol, extend);
    default:
        break;
    }
    const std::optional<int> code = typedCharacterCode(*event);
    if (!code) {
        // Keys that type nothing are left for the parent widget to handle.
        event->ignore();
        return;
    }
    emit KeyPress(*code);
}

void FlexGrid::emitMouse(QMouseEvent* event, bool down)
{
    // The event position is relative to the viewport; adding the viewport's position makes it
    // relative to the grid, as for CellLeft() and CellTop().
    const QPointF inGrid = event->position() + viewport()->pos();
    const auto x = static_cast<float>(pixelsToTwips(inGrid.x(), *this));
    const auto y = static_cast<float>(pixelsToTwips(inGrid.y(), *this));
    const int button = mouseButtonCode(event->button());
    const int shift = shiftCode(event->modifiers());
    if (down)
        emit MouseDown(button, shift, x, y);
    else
        emit MouseUp(button, shift, x, y);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // A new press starts a new click, even if the release after a double click did not arrive.
    clickAfterDoubleClick_ = false;
    if (event->button() == Qt::LeftButton) {
        const CellAt at = cellAt(event->position().toPoint());
        // Keeps out fixed cells and also the -1 of a miss, even without fixed rows. Such presses
        // leave the selection alone but still emit MouseDown.
        if (at.row >= fixedRows_ && at.col >= fixedCols_) {
            moveCurrent(at.row, at.col, event->modifiers().testFlag(Qt::ShiftModifier));
            selecting_ = true;
        }
    }
    // Emitted after the move, so that a handler already sees the new current cell.
    emitMouse(event, true);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag that began on a data cell extends the selection.
    if (!selecting_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const CellAt at = dataCellNear(event->position().toPoint());
    moveCurrent(at.row, at.col, true);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    selecting_ = false;
    emitMouse(event, false);
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends press, release, double click, release. The first release emits Click, and the flag
    // keeps the second from emitting another, so a double click gives one Click followed by one
    // DblClick.
    if (clickAfterDoubleClick_)
        clickAfterDoubleClick_ = false;
    else
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    clickAfterDoubleClick_ = true;
    emit DblClick();
}

} // namespace platform

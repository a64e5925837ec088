#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The program's grid control: a table of text cells whose leading rows and columns are fixed
// (drawn as headers and never scrolled). Members keep the names the callers use; positions and
// sizes are twips, relative to the parent widget for the control and to the grid for its cells.
// Row 0 is the header row. Invalid settings raise RuntimeError 380, cell indexes outside the
// grid RuntimeError 9.
class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Alignment codes: column = code / 3 (left, centre, right), row = code % 3 (top, centre,
    // bottom); 9 is the general form (numbers right, other texts left).
    static constexpr int AlignLeftCenter = 1;
    static constexpr int AlignCenterCenter = 4;
    static constexpr int AlignRightCenter = 7;
    static constexpr int AlignGeneral = 9;

    // Colours are red + 256 · green + 65536 · blue, or 0x80000000 + a system colour index.
    static constexpr int32_t SystemWindowBackground = static_cast<int32_t>(0x80000005);
    static constexpr int32_t SystemWindowText = static_cast<int32_t>(0x80000008);
    static constexpr int32_t SystemButtonFace = static_cast<int32_t>(0x8000000F);

    static constexpr int DefaultPointer = 0;
    static constexpr int CrossPointer = 2;

    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rows_; }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);

    // The current cell; setting it also collapses the selection onto it.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    // The other corner of the selection, whose anchor is the current cell.
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    // The first scrolling row and column in view.
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);

    QString Text() const;
    void setText(const QString& text);
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, QString text);
    // The loops of an import or a refresh read tens of thousands of cells, and a copy of each
    // text costs them a good part of their time. These two lend a cell's own text instead, for
    // the one call alone; the call must not change the grid.
    //
    // What `read` returns, given the text of the cell; returned by value, so no reference into
    // the cell leaves the call.
    template <typename Read>
    auto readTextMatrix(int row, int col, Read&& read) const
    {
        checkRow(row);
        checkCol(col);
        return std::forward<Read>(read)(cell(row, col));
    }
    // Hands each text of column `col` from row `firstRow` down to `change` and stores what it
    // returns where that differs.
    void changeColumn(int col, int firstRow, const std::function<QString(const QString& text)>& change);
    // The selected block: cells separated by tabs, rows by carriage returns. Setting it spreads
    // a text of that shape over the block from its top-left cell; whatever lies outside the
    // block is dropped.
    QString Clip() const;
    void setClip(const QString& text);

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int code);
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int code);

    // Geometry of the current cell, relative to the grid; reading it scrolls the cell into view.
    int CellLeft();
    int CellTop();
    int CellWidth() const;
    int CellHeight() const;

    bool ColIsVisible(int col) const;
    bool RowIsVisible(int row) const;

    // Inserts a row before `index` (Rows appends), its cells filled from the tab-separated item.
    void AddItem(const QString& item, int index);
    void RemoveItem(int index);

    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t colour);
    int32_t BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(int32_t colour);
    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t colour);
    QFont Font() const { return font(); }
    // What a colour value, system colours included, shows as in this grid.
    QColor colourOf(int32_t value) const;

    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);

    int Left() const;
    void setLeft(int twips);
    int Top() const;
    void setTop(int twips);
    int Width() const;
    void setWidth(int twips);
    int Height() const;
    void setHeight(int twips);
    bool Enabled() const { return isEnabled(); }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    // The grid's number among the like grids of its window.
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

signals:
    void Click();
    void DblClick();
    // The character code of a typed key (Enter 13, Escape 27, letters and digits as typed, Ctrl
    // with a letter its control code: Ctrl+C 3); none for Delete or Alt combinations.
    void KeyPress(int keyAscii);
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Scroll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct CellAt {
        int row = -1;
        int col = -1;
    };

    QString& cell(int row, int col) { return cells_[static_cast<size_t>(row) * cols_ + col]; }
    const QString& cell(int row, int col) const { return cells_[static_cast<size_t>(row) * cols_ + col]; }
    void checkRow(int row) const;
    void checkCol(int col) const;
    void resizeCells(int rows, int cols);
    void clampCurrentCell();

    int colPixels(int col) const;
    int rowPixels(int row) const;
    int defaultRowTwips() const;
    int colX(int col) const;              // left edge in viewport pixels
    int rowY(int row) const;              // top edge in viewport pixels
    std::vector<int> visibleRows() const; // fixed ones first, then the scrolled ones in view
    std::vector<int> visibleCols() const;
    int fixedWidthPixels() const;
    int fixedHeightPixels() const;
    CellAt cellAt(const QPoint& viewportPos) const;
    CellAt dataCellNear(const QPoint& viewportPos) const;
    void ensureVisible(int row, int col);
    void updateScrollRanges();
    int firstRowShowing(int last) const;
    int firstColShowing(int last) const;
    void moveCurrent(int row, int col, bool extendSelection);
    void requestRepaint();
    void refreshCells();
    int alignmentOf(int row, int col) const;
    void paintCell(QPainter& painter, int row, int col, const QRect& rect) const;
    void emitMouse(QMouseEvent* event, bool down);

    int rows_ = 2;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    std::vector<QString> cells_;
    std::vector<int> colWidths_;  // twips
    std::vector<int> rowHeights_; // twips; Automatic follows the font
    std::vector<int> colAlignments_;
    std::vector<int> fixedAlignments_;
    int32_t backColor_ = SystemWindowBackground;
    int32_t backColorFixed_ = SystemButtonFace;
    int32_t foreColor_ = SystemWindowText;
    int mousePointer_ = DefaultPointer;
    int index_ = 0;
    bool repaintPending_ = false; // asked for and not yet painted
    bool selecting_ = false;
    bool clickAfterDoubleClick_ = false;
};

} // namespace platform

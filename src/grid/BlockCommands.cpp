/*
 * Copies, pastes and fills the grid's selected block. The mouse pointer doubles as the state of a
 * fill: fillSelection acts only while the grid shows the cross that fillPointerAt answers for the
 * fill band. Clipboard and cell changes run inside the caller's ErrorTrap.
 */
#include "grid/BlockCommands.h"

#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace grid {

using platform::FlexGrid;

namespace {

constexpr double FillBandStart = 0.85; // of the cell's width, from its left edge

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

} // namespace

int fillPointerAt(int cellLeft, int cellWidth, float x)
{
    // Both ends are excluded: for a cell at 1000 that is 1000 wide, x = 1850 and x = 2000 give the
    // default pointer, 1851 to 1999 the cross.
    const auto threshold = float(cellLeft + cellWidth * FillBandStart);
    const bool inBand = threshold < x && double(x) < double(cellLeft) + cellWidth;
    return inBand ? FlexGrid::CrossPointer : FlexGrid::DefaultPointer;
}

void copySelection(const FlexGrid& grid, platform::ErrorTrap& trap)
{
    trap.run({
        [&] { clipboard().clear(); },
        [&] { clipboard().setText(grid.Clip()); },
    });
}

void pasteIntoSelection(FlexGrid& grid, platform::ErrorTrap& trap)
{
    trap.run([&] {
        const QMimeData* data = clipboard().mimeData();
        if (data && data->hasText())
            grid.setClip(data->text());
    });
}

void fillSelection(FlexGrid& grid, platform::ErrorTrap& trap)
{
    if (grid.MousePointer() != FlexGrid::CrossPointer)
        return;
    const bool goOn = trap.run([&] {
        const int lastRow = grid.RowSel();
        const int lastCol = grid.ColSel();
        // Read once before the loop, whose first write goes to this same cell. A block whose end
        // lies above or left of the current cell leaves the loops empty.
        const QString anchorText = grid.Text();
        for (int r = grid.Row(); r <= lastRow; ++r)
            for (int c = grid.Col(); c <= lastCol; ++c)
                grid.setTextMatrix(r, c, anchorText);
    });
    if (goOn)
        trap.run([&] { grid.setMousePointer(FlexGrid::DefaultPointer); });
}

} // namespace grid

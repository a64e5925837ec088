/*
 * Inserts and removes rows while keeping at least one data row in a grid that had one. The enabled
 * flag marks the state without readings: removeRow sets it when it blanks the final row, and
 * insertRow reads it to tell whether that blank row should be revived or a new one added.
 */
#include "grid/GridRows.h"

#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"

#include <algorithm>

namespace grid {

using platform::FlexGrid;

bool insertRow(FlexGrid& grid, platform::ErrorTrap& trap, const std::function<void()>& renumber)
{
    // The blank row already exists, so nothing is added; adding one here would leave two.
    if (!grid.Enabled())
        return trap.run({
            [&] { grid.setBackColor(FlexGrid::SystemWindowBackground); },
            [&] { grid.setEnabled(true); },
            [&] { renumber(); },
        });
    return trap.run({
        // Without data rows the header row is current; the new row still goes below the header.
        [&] { grid.AddItem(QString(), std::max(grid.Row(), grid.FixedRows())); },
        [&] { renumber(); },
    });
}

bool removeRow(FlexGrid& grid, platform::ErrorTrap& trap, const std::function<void()>& renumber)
{
    if (grid.Rows() > grid.FixedRows() + 1)
        return trap.run({
            [&] { grid.RemoveItem(grid.Row()); },
            [&] { renumber(); },
        });
    // Without any data row there is nothing to blank, and that counts as success.
    if (grid.Rows() < grid.FixedRows() + 1)
        return true;
    return trap.run({
        [&] {
            for (int c = 0; c < grid.Cols(); ++c)
                grid.setTextMatrix(grid.FixedRows(), c, QString());
        },
        [&] { grid.setBackColor(grid.BackColorFixed()); },
        [&] { grid.setEnabled(false); },
    });
}

} // namespace grid

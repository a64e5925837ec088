#pragma once

#include <functional>

namespace platform {
class ErrorTrap;
class FlexGrid;
} // namespace platform

namespace grid {

// A grid without readings is disabled and drawn in the fixed-cell colour, with one blank data
// row; the data layer stores no rows for it. Both commands renumber through `renumber` and
// answer false when the user left them at a failure.

// Inserts an empty row before the current row; a grid without readings gets its blank row back
// as the first data row instead.
bool insertRow(platform::FlexGrid& grid, platform::ErrorTrap& trap, const std::function<void()>& renumber);
// Removes the current row; the final data row is blanked and the grid left without readings
// instead.
bool removeRow(platform::FlexGrid& grid, platform::ErrorTrap& trap, const std::function<void()>& renumber);

} // namespace grid

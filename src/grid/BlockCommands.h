#pragma once

#include <cstdint>

namespace platform {
class ErrorTrap;
class FlexGrid;
} // namespace platform

namespace grid {

// The pointer a mouse button going down at x (twips, in the grid) shows over the current cell:
// the cross of the fill handle in the right 15 % of the cell, its right edge excluded, and the
// default pointer anywhere else.
int fillPointerAt(int cellLeft, int cellWidth, float x);

// The selected block as text on the plain-text clipboard: cells separated by tabs, rows by
// carriage returns.
void copySelection(const platform::FlexGrid& grid, platform::ErrorTrap& trap);
// Spreads the clipboard's text over the selected block as it is; without text nothing changes.
void pasteIntoSelection(platform::FlexGrid& grid, platform::ErrorTrap& trap);
// When the fill pointer shows: every cell of the block dragged down and right from the current
// cell takes the current cell's text; then the pointer is the default again.
void fillSelection(platform::FlexGrid& grid, platform::ErrorTrap& trap);

} // namespace grid

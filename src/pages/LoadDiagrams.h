#pragma once

#include "pages/DiagramAxes.h"

#include <cstdint>

class clsDATEN;

namespace platform {
class ErrorTrap;
}

namespace pages {

// Where a page draws a diagram: OBJ 0 on screen from its picture's corner in the picture's own
// size, otherwise on paper at left, top (mm) in the diagram's own paper size.
struct DiagramPlace {
    int16_t OBJ = 0;
    float left = 0, top = 0;
};

// The two diagrams over the load that both result pages draw, one beneath the other, with the
// bounds taken from the data left to each page.

// The load-settlement curve: its settlement axis grows downward from the load axis along the
// top; a recompute starts both axes at zero.
DiagramSettings loadSettlementSettings(int16_t figure);
DiagramAxes loadSettlementAxes(int32_t record, int16_t figure, const DiagramPlace& place);
// The load range SKALEN chose for the curve, read back from its settings row: the creep plot
// beneath takes it, so that the loads of both stand one above the other.
void readLoadRange(platform::ErrorTrap& trap, clsDATEN* settingsTable, int16_t figure, float& minimum, float& maximum);

// The creep plot, the load axis along the bottom in the curve's range at every drawing.
DiagramSettings creepSettings(int16_t figure, float loadMinimum, float loadMaximum);
DiagramAxes creepAxes(int32_t record, int16_t figure, const DiagramPlace& place);

} // namespace pages

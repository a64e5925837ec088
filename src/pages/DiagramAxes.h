#pragma once

#include "drawing/HeldScaleReset.h"

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class clsDATEN;

namespace drawing {
class clsGRAFIK;
}
namespace platform {
class DrawingSurface;
class ErrorTrap;
class ScreenSurface;
} // namespace platform

namespace pages {

struct ScaleTable;

// How a result page's diagram sets up its drawing object before SKALEN: its settings row, where
// it draws, which bounds come from the data, and the y axis; the x axis is always the load.
struct DiagramAxes {
    int32_t record = 0; // the settings row's ID
    int16_t figure = 0; // and its IDOBJEKT
    platform::DrawingSurface* output = nullptr;
    float left = 0, top = 0;         // the drawing's origin on the output, mm
    std::optional<QSizeF> paperSize; // on paper, mm; on screen the picture's own size
    bool xMinimumFromData = false, xMaximumFromData = false;
    bool yMinimumFromData = false, yMaximumFromData = false;
    int16_t loadAxisPosition = 1; // -1 along the top, 1 along the bottom
    const ScaleTable* yScale = nullptr;
    QString yTitle;
    QString yPattern;
};

// What a diagram writes into its settings row before it draws. With the page's recompute flag:
// OX 1, OY, then the defaults in their order; at every drawing: the values given, then the
// scales MYMX, MX and MY 0, which SKALEN then computes anew.
struct DiagramSettings {
    int16_t figure = 0; // the row's IDOBJEKT
    int16_t OY = 1;
    std::vector<std::pair<const char*, float>> defaults;
    std::vector<std::pair<const char*, float>> everyDrawing;
};

// The first steps of every drawing of a diagram, each a step of the figure's trap: on screen
// (OBJ 0) its picture is cleared, then a new drawing object replaces the last one. Where it
// cannot be made the last one stays, or none at the first drawing.
void remakeDiagram(platform::ErrorTrap& trap, int16_t OBJ, platform::ScreenSurface& picture,
                   std::unique_ptr<drawing::clsGRAFIK>& figure);

// Writes the settings on the data object of the settings table, each value a step of the trap.
// The reset of MX and MY is held until the figure's SKALEN stores them again: keep the hold for
// the whole drawing.
[[nodiscard]] drawing::HeldScaleReset writeDiagramSettings(platform::ErrorTrap& trap, clsDATEN* settingsTable,
                                                           bool recompute, const DiagramSettings& settings);

// Sets the drawing object up for the diagram, each setting a step of the figure's trap: record,
// output, size, axes, scale tables, titles and number patterns, then a solid black line and the
// default font.
void setUpDiagram(platform::ErrorTrap& trap, drawing::clsGRAFIK& g, const DiagramAxes& axes);

} // namespace pages

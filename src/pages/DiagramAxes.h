#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

namespace drawing {
class clsGRAFIK;
}
namespace platform {
class DrawingSurface;
class ErrorTrap;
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

// Sets the drawing object up for the diagram, each setting a step of the figure's trap: record,
// output, size, axes, scale tables, titles and number patterns, then a solid black line and the
// default font.
void setUpDiagram(platform::ErrorTrap& trap, drawing::clsGRAFIK& g, const DiagramAxes& axes);

} // namespace pages

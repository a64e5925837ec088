#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class DrawingSurface;
class ErrorTrap;
} // namespace platform

namespace drawing {

class FontTable;

// The settings of a drawing class's output object, each step in the class's own error box; an
// object not set is error 91 in each step.

// The line settings: style, width in millimetres times the device pixels per millimetre (0 gives
// one pixel), the copying drawing mode and the colour.
void applyLineSettings(platform::ErrorTrap& trap, platform::DrawingSurface* surface, int16_t style, float widthMm,
                       float pixelsPerMm, int32_t colour);

// The font settings: an empty name is Arial, a size below 1 is 8 points, a colour below 1 is
// black; the mark-up fonts 1 to 5 follow the new font.
void applyFontSettings(platform::ErrorTrap& trap, platform::DrawingSurface* surface, FontTable& fonts,
                       const QString& name, int16_t size, bool bold, bool underline, bool italic, int32_t colour);

} // namespace drawing

/*
 * Passes line and font settings to the output surface as lists of small steps run by the error
 * trap. Each step looks the surface up again through platform::existing, so the lookup happens
 * inside the trap, not ahead of it.
 */
#include "drawing/DrawingSettings.h"

#include "drawing/FontTable.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"

namespace drawing {

void applyLineSettings(platform::ErrorTrap& trap, platform::DrawingSurface* surface, int16_t style, float widthMm,
                       float pixelsPerMm, int32_t colour)
{
    // Only an exact 0 takes the one-pixel default: 0.5 mm at 4 pixels per millimetre gives 2,
    // while 0.1 mm passes on as 0.4.
    const float pixels = widthMm != 0 ? widthMm * pixelsPerMm : 1.0f;
    trap.run({
        [&] { platform::existing(surface).setDrawStyle(style); },
        [&] { platform::existing(surface).setDrawWidth(pixels); },
        [&] { platform::existing(surface).setDrawMode(13); },
        [&] { platform::existing(surface).setForeColor(colour); },
    });
}

void applyFontSettings(platform::ErrorTrap& trap, platform::DrawingSurface* surface, FontTable& fonts,
                       const QString& name, int16_t size, bool bold, bool underline, bool italic, int32_t colour)
{
    trap.run({
        [&] { platform::existing(surface).setFontName(name.isEmpty() ? QStringLiteral("Arial") : name); },
        [&] { platform::existing(surface).setFontSize(size < 1 ? 8 : size); },
        [&] {
            // The font is read after name and size are set, changed as a local copy and written
            // back, so those two steps must stay ahead of this one. Deriving the mark-up fonts
            // must stay last, because it reads the finished font.
            platform::SurfaceFont font = platform::existing(surface).Font();
            font.bold = bold;
            font.weight = bold ? 700 : 400;
            font.italic = italic;
            font.underline = underline;
            platform::existing(surface).setFont(font);
        },
        [&] { platform::existing(surface).setForeColor(colour < 1 ? 0 : colour); },
        [&] { fonts.derive(platform::existing(surface).Font()); },
    });
}

} // namespace drawing

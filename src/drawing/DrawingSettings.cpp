#include "drawing/DrawingSettings.h"

#include "drawing/FontTable.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"

namespace drawing {

void applyLineSettings(platform::ErrorTrap& trap, const SurfaceAccess& surface, int16_t style, float widthMm,
                       float pixelsPerMm, int32_t colour)
{
    const float pixels = widthMm != 0 ? widthMm * pixelsPerMm : 1.0f;
    trap.run({
        [&] { surface().setDrawStyle(style); },
        [&] { surface().setDrawWidth(pixels); },
        [&] { surface().setDrawMode(13); },
        [&] { surface().setForeColor(colour); },
    });
}

void applyFontSettings(platform::ErrorTrap& trap, const SurfaceAccess& surface, FontTable& fonts, const QString& name,
                       int16_t size, bool bold, bool underline, bool italic, int32_t colour)
{
    trap.run({
        [&] { surface().setFontName(name.isEmpty() ? QStringLiteral("Arial") : name); },
        [&] { surface().setFontSize(size < 1 ? 8 : size); },
        [&] {
            platform::SurfaceFont font = surface().Font();
            font.bold = bold;
            font.weight = bold ? 700 : 400;
            font.italic = italic;
            font.underline = underline;
            surface().setFont(font);
        },
        [&] { surface().setForeColor(colour < 1 ? 0 : colour); },
        [&] { fonts.derive(surface().Font()); },
    });
}

} // namespace drawing

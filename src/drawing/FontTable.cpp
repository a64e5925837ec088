/*
 * Derives fonts 1 to 5 from the text font without touching entry 0; a 10 point text gives 8.51, so
 * the small fonts get 9 points.
 */
#include "drawing/FontTable.h"

#include <cmath>

namespace drawing {

int16_t FontTable::smallSize(float size) { return int16_t(std::nearbyint(double(size) / 1.175)); }

void FontTable::derive(const platform::SurfaceFont& textFont)
{
    for (int index = 1; index <= 5; ++index) {
        platform::SurfaceFont derived = textFont;
        if (index == 3 || index == 5)
            derived.name = QStringLiteral("Symbol");
        if (index >= 4)
            derived.size = smallSize(textFont.size);
        fonts_[index] = derived;
    }
}

} // namespace drawing

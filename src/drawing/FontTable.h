#pragma once

#include "platform/DrawingSurface.h"

#include <array>

namespace drawing {

// The six fonts of a drawing class: 0 is the output object's font while the mark-up renderer
// draws; 1 to 5 are derived from the text font (3 and 5 Greek, 4 and 5 small). An entry not
// built yet is a default font.
class FontTable {
public:
    void derive(const platform::SurfaceFont& textFont);

    const platform::SurfaceFont& font(int index) const { return fonts_.at(index); }
    void setFont(int index, const platform::SurfaceFont& font) { fonts_.at(index) = font; }

    // The size of sub- and superscripts: size / 1.175 to the nearest whole point, halves to even.
    static int16_t smallSize(float size);

private:
    std::array<platform::SurfaceFont, 6> fonts_;
};

} // namespace drawing

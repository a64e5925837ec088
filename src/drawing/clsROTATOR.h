#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class DrawingSurface;
}

namespace drawing {

// Prints one text turned by an angle at the surface's current position, with a font built from
// the surface's current font: the reference point is the top-left corner of the character cell.
class clsROTATOR {
public:
    void setDevice(platform::DrawingSurface& device);
    platform::DrawingSurface* Device() const { return objDevice_; }
    int16_t Angle() const { return nAngle_; }
    void setAngle(int16_t angle) { nAngle_ = angle; }

    // Answers the length of the printed text along its baseline, in the surface's units.
    float Label(const QString& sText);

    // The character cell height in device pixels for a font size at a density: the point size
    // in pixels, whole, widened by 1.175.
    static int cellHeight(int pixelsPerInch, float size);

private:
    int DeviceX(float v) const;
    int DeviceY(float v) const;

    platform::DrawingSurface* objDevice_ = nullptr;
    int16_t nAngle_ = 0;
    float scaleLeft_ = 0;
    float scaleTop_ = 0;
    float pixelsPerUnitX_ = 0;
    float pixelsPerUnitY_ = 0;
};

} // namespace drawing

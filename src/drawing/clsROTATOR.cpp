/*
 * Prints a turned text by converting the surface's current position to device pixels and the
 * printed length back to surface units. The scale origin and density are cached when the device is
 * set, so it must be set before printing and again after a change of scale.
 */
#include "drawing/clsROTATOR.h"

#include "platform/DrawingSurface.h"
#include "platform/ExistingObject.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace drawing {

namespace {

// The face name of a Windows font description holds 32 characters and its terminating zero.
constexpr int kLongestFaceName = 32;

} // namespace

void clsROTATOR::setDevice(platform::DrawingSurface& device)
{
    objDevice_ = &device;
    scaleLeft_ = device.ScaleLeft();
    scaleTop_ = device.ScaleTop();
    pixelsPerUnitX_ = float(device.pixelsPerUnitX());
    pixelsPerUnitY_ = float(device.pixelsPerUnitY());
}

// With an origin of 10 and 4 pixels per unit, 15 becomes pixel 20.
int clsROTATOR::DeviceX(float v) const { return int(std::nearbyint((v - scaleLeft_) * pixelsPerUnitX_)); }
int clsROTATOR::DeviceY(float v) const { return int(std::nearbyint((v - scaleTop_) * pixelsPerUnitY_)); }

int clsROTATOR::cellHeight(int pixelsPerInch, float size)
{
    // The integer division drops the fraction: 96 pixels per inch at size 10 give 960 / 72 = 13,
    // then 15.275, rounded to 15.
    const int wholePoints = int(std::nearbyint(double(pixelsPerInch) * size)) / 72;
    return int(std::nearbyint(wholePoints * 1.175));
}

float clsROTATOR::Label(const QString& sText)
{
    platform::DrawingSurface& device = platform::existing(objDevice_);
    const platform::SurfaceFont& font = device.Font();
    // A name of exactly 32 characters still passes; a longer one raises the error before anything
    // is drawn.
    if (font.name.toLatin1().size() > kLongestFaceName)
        throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
    const int height = cellHeight(device.logicalPixelsPerInchY(), font.size);
    device.drawRotatedText(QPoint(DeviceX(device.CurrentX()), DeviceY(device.CurrentY())), sText, font, height,
                           nAngle_ * 10);
    // A negative density does not change the sign of the length.
    return float(device.rotatedTextAdvance(sText, font, height) / std::abs(pixelsPerUnitX_));
}

} // namespace drawing

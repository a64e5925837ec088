/*
 * Converts between twips and pixels at the widget's horizontal logical DPI, which also serves for
 * heights and vertical positions.
 */
#include "platform/Twips.h"

#include <QRectF>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {
double twipsPerPixel(const QWidget& widget) { return kTwipsPerInch / widget.logicalDpiX(); }
} // namespace

int twipsToPixels(double twips, const QWidget& widget)
{
    // Rounds to the nearest pixel, halves away from zero: at 96 DPI a pixel is 15 twips, so 100
    // twips (6.67) give 7.
    return static_cast<int>(std::lround(twips / twipsPerPixel(widget)));
}

double pixelsToTwips(int pixels, const QWidget& widget) { return pixels * twipsPerPixel(widget); }

void setTwipsGeometry(QWidget& widget, const QRectF& twips)
{
    widget.setGeometry(twipsToPixels(twips.left(), widget), twipsToPixels(twips.top(), widget),
                       twipsToPixels(twips.width(), widget), twipsToPixels(twips.height(), widget));
}

void setFixedTwipsSize(QWidget& widget, double width, double height)
{
    widget.setFixedSize(twipsToPixels(width, widget), twipsToPixels(height, widget));
}

} // namespace platform

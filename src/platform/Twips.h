#pragma once

class QRectF;
class QWidget;

namespace platform {

// Sizes in window layouts and of the grid are given in twips; the screen counts
// 1440 / logical DPI twips per pixel.
inline constexpr double kTwipsPerInch = 1440;

int twipsToPixels(double twips, const QWidget& widget);
double pixelsToTwips(int pixels, const QWidget& widget);
// Places the widget at a rectangle given in twips of its parent.
void setTwipsGeometry(QWidget& widget, const QRectF& twips);
// Gives a window a fixed client size in twips.
void setFixedTwipsSize(QWidget& widget, double width, double height);

} // namespace platform

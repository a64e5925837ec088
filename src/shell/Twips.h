#pragma once

class QRectF;
class QWidget;

// Sizes in the window layouts are given in twips; the screen counts 1440 / logical DPI twips per pixel.
int twipsToPixels(double twips, const QWidget& widget);
double pixelsToTwips(int pixels, const QWidget& widget);
// Places the widget at a rectangle given in twips of its parent.
void setTwipsGeometry(QWidget& widget, const QRectF& twips);

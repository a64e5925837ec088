#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>

class QWidget;
namespace platform {
class ScreenSurface;
}

namespace pages {

// A picture box of a result page, named as the page lists it.
platform::ScreenSurface* pictureBox(QWidget* page, const QString& name);
// Places a picture at its place on the page in twips; it then measures in millimetres.
void placePicture(platform::ScreenSurface& picture, const QRectF& twips);
// The widget's background as a colour value: red + 256 * green + 65536 * blue.
int32_t windowColour(const QWidget& widget);

} // namespace pages

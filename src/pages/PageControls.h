#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
namespace drawing {
class ScrollBar;
}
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
// Redraws the table when the user moves its scroll bar. A move dropped inside a running command
// puts the bar back where the table's rows are, so that the screen, and a later print that
// reads the bar, show the same rows.
void connectTableScroll(drawing::ScrollBar& bar, QWidget& page, std::function<void()> redraw);

} // namespace pages

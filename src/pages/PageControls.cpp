#include "pages/PageControls.h"

#include "platform/ColourValue.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"

namespace pages {

platform::ScreenSurface* pictureBox(QWidget* page, const QString& name)
{
    auto* picture = new platform::ScreenSurface(page);
    picture->setObjectName(name);
    return picture;
}

void placePicture(platform::ScreenSurface& picture, const QRectF& twips)
{
    picture.move(platform::twipsToPixels(twips.left(), picture), platform::twipsToPixels(twips.top(), picture));
    picture.setTwipsSize(twips.width(), twips.height());
    picture.setScaleMode(platform::DrawingSurface::Millimetres);
}

int32_t windowColour(const QWidget& widget) { return platform::colourValue(widget.palette().color(QPalette::Window)); }

} // namespace pages

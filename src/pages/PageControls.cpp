#include "pages/PageControls.h"

#include "data/clsDATEN.h"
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

std::unique_ptr<clsDATEN> dataObjectOn(const QString& table)
{
    auto data = std::make_unique<clsDATEN>();
    data->setETABELLE(table);
    return data;
}

} // namespace pages

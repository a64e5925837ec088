/*
 * Creates and places a page's picture boxes, reads a background colour and ties a table's redraw
 * to its scroll bar.
 */
#include "pages/PageControls.h"

#include "drawing/ScrollBar.h"
#include "platform/ColourValue.h"
#include "platform/CommandGuard.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"

#include <QSignalBlocker>
#include <memory>

namespace pages {

platform::ScreenSurface* pictureBox(QWidget* page, const QString& name)
{
    // The page is the Qt parent and deletes the picture with itself.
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

// White gives 255 + 65280 + 16711680 = 16777215.
int32_t windowColour(const QWidget& widget) { return platform::colourValue(widget.palette().color(QPalette::Window)); }

void connectTableScroll(drawing::ScrollBar& bar, QWidget& page, std::function<void()> redraw)
{
    // The value the table was last drawn at; every change that is not dropped draws it.
    auto drawnAt = std::make_shared<int>(bar.value());
    QObject::connect(&bar, &drawing::ScrollBar::valueChanged, &page, [&bar, drawnAt, redraw = std::move(redraw)] {
        if (platform::runUserEvent(redraw)) {
            *drawnAt = bar.value();
            return;
        }
        // Without the blocker, setValue could emit valueChanged and start another redraw from
        // inside this handler. If the bar goes from 4 to 9 and the redraw is dropped, drawnAt is
        // still 4 and the bar returns there.
        const QSignalBlocker quiet(bar);
        bar.setValue(*drawnAt);
    });
}

} // namespace pages

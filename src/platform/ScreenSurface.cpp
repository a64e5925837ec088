#include "platform/ScreenSurface.h"

#include <QPaintEvent>
#include <cmath>

namespace platform {

ScreenSurface::ScreenSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ScreenSurface::~ScreenSurface() { endPainting(); }

QSize ScreenSurface::pixelsFor(QSizeF twips) const
{
    return QSize(int(std::lround(twips.width() * logicalDpiX() / 1440.0)),
                 int(std::lround(twips.height() * logicalDpiY() / 1440.0)));
}

void ScreenSurface::setTwipsSize(double width, double height)
{
    twips_ = QSizeF(width, height);
    resize(pixelsFor(twips_));
}

// The size as set holds as long as the widget keeps the pixels it was given for it.
double ScreenSurface::Width() const { return size() == pixelsFor(twips_) ? twips_.width() : DrawingSurface::Width(); }
double ScreenSurface::Height() const { return size() == pixelsFor(twips_) ? twips_.height() : DrawingSurface::Height(); }

void ScreenSurface::ensureImage()
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() == wanted)
        return;
    endPainting();
    QImage grown(wanted, QImage::Format_RGB32);
    // Fonts in points must come out as on the window, so the image carries the window's density.
    grown.setDotsPerMeterX(int(std::lround(logicalDpiX() / 0.0254)));
    grown.setDotsPerMeterY(int(std::lround(logicalDpiY() / 0.0254)));
    grown.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void ScreenSurface::endPainting()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter& ScreenSurface::painter()
{
    ensureImage();
    if (!painter_) {
        painter_.emplace(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *painter_;
}

QPaintDevice& ScreenSurface::metricsDevice()
{
    ensureImage();
    return image_;
}

const QImage& ScreenSurface::image()
{
    ensureImage();
    endPainting();
    return image_;
}

void ScreenSurface::paintEvent(QPaintEvent* event)
{
    ensureImage();
    QPainter onScreen(this);
    onScreen.drawImage(event->rect(), image_, event->rect());
}

} // namespace platform

#include "platform/ScreenSurface.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <cmath>

namespace platform {

ScreenSurface::ScreenSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ScreenSurface::~ScreenSurface() { endPainting(); }

void ScreenSurface::setTwipsSize(double width, double height)
{
    resize(int(std::lround(width * logicalDpiX() / 1440.0)), int(std::lround(height * logicalDpiY() / 1440.0)));
    twips_ = QSizeF(width, height);
}

double ScreenSurface::Width() const { return twips_ ? twips_->width() : DrawingSurface::Width(); }
double ScreenSurface::Height() const { return twips_ ? twips_->height() : DrawingSurface::Height(); }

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

void ScreenSurface::resizeEvent(QResizeEvent* event)
{
    if (twips_) {
        const QSize fromTwips(int(std::lround(twips_->width() * logicalDpiX() / 1440.0)),
                              int(std::lround(twips_->height() * logicalDpiY() / 1440.0)));
        if (event->size() != fromTwips)
            twips_.reset();
    }
    QWidget::resizeEvent(event);
}

} // namespace platform

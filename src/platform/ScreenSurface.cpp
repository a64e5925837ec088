#include "platform/ScreenSurface.h"

#include "platform/Twips.h"

#include <QPaintEvent>
#include <cmath>

namespace platform {

ScreenSurface::ScreenSurface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

ScreenSurface::~ScreenSurface() { endPainting(painter_); }

QSize ScreenSurface::pixelsFor(QSizeF twips) const
{
    return QSize(int(std::lround(twips.width() * dpiX() / kTwipsPerInch)),
                 int(std::lround(twips.height() * dpiY() / kTwipsPerInch)));
}

QSize ScreenSurface::density() const
{
    if (!density_)
        density_ = QSize(logicalDpiX(), logicalDpiY());
    return *density_;
}

bool ScreenSurface::event(QEvent* event)
{
    // A picture moved to another window may have come to another screen.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::ParentChange)
        density_.reset();
    return QWidget::event(event);
}

void ScreenSurface::setTwipsSize(double width, double height)
{
    twips_ = QSizeF(width, height);
    resize(pixelsFor(twips_));
}

// The size as set holds as long as the widget keeps the pixels it was given for it.
double ScreenSurface::Width() const { return size() == pixelsFor(twips_) ? twips_.width() : DrawingSurface::Width(); }
double ScreenSurface::Height() const
{
    return size() == pixelsFor(twips_) ? twips_.height() : DrawingSurface::Height();
}

void ScreenSurface::ensureImage()
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() == wanted)
        return;
    endPainting(painter_);
    // Fonts in points must come out as on the window, so the image carries the window's density.
    QImage grown = blankPicture(wanted, dpiX(), dpiY(), image_.isNull() ? clearedTo_ : 0xFFFFFF);
    if (!image_.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void ScreenSurface::Cls()
{
    clearedTo_ = BackColor();
    if (image_.size() == size()) {
        DrawingSurface::Cls();
        return;
    }
    endPainting(painter_);
    image_ = QImage();
    setCurrentX(ScaleLeft());
    setCurrentY(ScaleTop());
    painted();
}

QPainter& ScreenSurface::painter()
{
    ensureImage();
    if (!painter_)
        beginPainting(painter_, image_);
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
    endPainting(painter_);
    return image_;
}

void ScreenSurface::paintEvent(QPaintEvent* event)
{
    ensureImage();
    // Each rectangle is copied on its own: drawn through the whole region at once, a region with
    // holes (a page around its pictures) is filled line by line, which the toolkit hands to its
    // thread pool, a wake-up of other threads for every few lines.
    QPainter onScreen(this);
    for (const QRect& part : event->region()) {
        onScreen.setClipRect(part);
        onScreen.drawImage(part.topLeft(), image_, part);
    }
}

} // namespace platform

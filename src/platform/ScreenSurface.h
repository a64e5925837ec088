#pragma once

#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QSizeF>
#include <optional>

namespace platform {

// A picture box: a widget that keeps its drawing in an image, so what was drawn stays when the
// window is covered and can be saved as a picture.
class ScreenSurface : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    explicit ScreenSurface(QWidget* parent = nullptr);
    ~ScreenSurface() override;

    // The outer size in twips as the page sets it; the widget takes the nearest whole pixels.
    void setTwipsSize(double width, double height);
    double Width() const override;
    double Height() const override;
    QString Name() const override { return objectName(); }

    const QImage& image();

protected:
    QPainter& painter() override;
    QSize pixelSize() const override { return size(); }
    int dpiX() const override { return logicalDpiX(); }
    int dpiY() const override { return logicalDpiY(); }
    QPaintDevice& metricsDevice() override;
    void painted() override { update(); }

    void paintEvent(QPaintEvent* event) override;

private:
    void ensureImage();
    QSize pixelsFor(QSizeF twips) const;

    QImage image_;
    std::optional<QPainter> painter_;
    QSizeF twips_;   // as set by the page
};

} // namespace platform

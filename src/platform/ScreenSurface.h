#pragma once

#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QWidget>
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
    // Clears to the background colour. A picture of another size than the widget's is made anew
    // when something is next drawn: a page clears its pictures before it sizes them.
    void Cls() override;

    const QImage& image();

protected:
    QPainter& painter() override;
    QSize pixelSize() const override { return size(); }
    int dpiX() const override { return density().width(); }
    int dpiY() const override { return density().height(); }
    QPaintDevice& metricsDevice() override;
    void painted() override { update(); }

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The screen's logical dots per inch, asked once per screen: every conversion between the
    // scale and the pixels needs them, and asking the screen each time costs more than drawing.
    QSize density() const;
    void ensureImage();
    QSize pixelsFor(QSizeF twips) const;

    QImage image_;
    std::optional<QPainter> painter_;
    QSizeF twips_; // as set by the page
    mutable std::optional<QSize> density_;
    int32_t clearedTo_ = 0xFFFFFF; // the colour a picture made anew starts in
};

} // namespace platform

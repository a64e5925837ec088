#pragma once

#include "platform/DrawingSurface.h"

#include <QPainter>
#include <optional>

class QPrinter;

namespace platform {

// The Printer: draws on a QPrinter (paper or PDF) from the paper's top-left corner. The document
// starts with the first drawing and ends with EndDoc or when the surface goes.
class PrinterSurface : public DrawingSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    void NewPage();
    void EndDoc();

    void Cls() override; // the paper cannot be wiped: only the position goes home
    bool isPrinter() const override { return true; }
    QString Name() const override { return QStringLiteral("Printer"); }

protected:
    QPainter& painter() override;
    QSize pixelSize() const override;
    int dpiX() const override;
    int dpiY() const override;
    QPaintDevice& metricsDevice() override;
    double twipsPerPixelX() const override { return kTwipsPerMillimetre * 25.4 / dpiX(); }
    double twipsPerPixelY() const override { return kTwipsPerMillimetre * 25.4 / dpiY(); }

private:
    QPrinter& printer_;
    std::optional<QPainter> painter_;
};

} // namespace platform

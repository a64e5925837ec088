#include "platform/PrinterSurface.h"

#include "platform/RuntimeError.h"

#include <QPrinter>

namespace platform {

namespace {
constexpr int kPrinterError = 482;
}

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer)
{
    printer_.setFullPage(true);
}

PrinterSurface::~PrinterSurface() { EndDoc(); }

QPainter& PrinterSurface::painter()
{
    if (!painter_) {
        painter_.emplace();
        if (!painter_->begin(&printer_)) {
            painter_.reset();
            throw RuntimeError(kPrinterError, QStringLiteral("Printer error"));
        }
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *painter_;
}

void PrinterSurface::NewPage()
{
    painter();
    printer_.newPage();
}

void PrinterSurface::EndDoc()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void PrinterSurface::Cls()
{
    setCurrentX(ScaleLeft());
    setCurrentY(ScaleTop());
}

QSize PrinterSurface::pixelSize() const { return printer_.paperRect(QPrinter::DevicePixel).size().toSize(); }
int PrinterSurface::dpiX() const { return printer_.resolution(); }
int PrinterSurface::dpiY() const { return printer_.resolution(); }
QPaintDevice& PrinterSurface::metricsDevice() { return printer_; }

} // namespace platform

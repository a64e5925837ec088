#include "platform/PrinterSurface.h"

#include "platform/RuntimeError.h"

#include <QPrinter>

namespace platform {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) { printer_.setFullPage(true); }

PrinterSurface::~PrinterSurface() { EndDoc(); }

QPainter& PrinterSurface::painter()
{
    if (!painter_ && !beginPainting(painter_, printer_))
        throw RuntimeError(err::PrinterError);
    return *painter_;
}

void PrinterSurface::NewPage()
{
    painter();
    printer_.newPage();
}

void PrinterSurface::EndDoc() { endPainting(painter_); }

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

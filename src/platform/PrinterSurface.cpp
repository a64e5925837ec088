#include "platform/PrinterSurface.h"

#include "platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace platform {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) { printer_.setFullPage(true); }

PrinterSurface::~PrinterSurface() { endPainting(painter_); }

QPainter& PrinterSurface::painter()
{
    if (!painter_) {
        const QString file = printer_.outputFileName();
        const bool makesFile = !file.isEmpty() && !QFileInfo::exists(file);
        if (!beginPainting(painter_, printer_))
            throw RuntimeError(err::PrinterError);
        if (makesFile)
            createdFile_ = file;
    }
    return *painter_;
}

void PrinterSurface::StartDoc() { painter(); }

void PrinterSurface::NewPage()
{
    painter();
    printer_.newPage();
}

void PrinterSurface::EndDoc()
{
    const bool made = painter_ && painter_->end();
    painter_.reset();
    if (!made)
        throw RuntimeError(err::PrinterError);
    // The sheet is the user's now.
    createdFile_.clear();
}

void PrinterSurface::KillDoc()
{
    if (printer_.outputFileName().isEmpty())
        printer_.abort();
    endPainting(painter_);
    if (!createdFile_.isEmpty())
        QFile::remove(createdFile_);
    createdFile_.clear();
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

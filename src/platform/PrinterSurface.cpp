#include "platform/PrinterSurface.h"

#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/TemporaryCopies.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace platform {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) { printer_.setFullPage(true); }

PrinterSurface::~PrinterSurface() { endDocument(); }

QPainter& PrinterSurface::painter()
{
    if (!painter_) {
        printIntoNewFile();
        if (!beginPainting(painter_, printer_)) {
            endFile(false);
            throw RuntimeError(err::PrinterError);
        }
    }
    return *painter_;
}

void PrinterSurface::printIntoNewFile()
{
    const QString file = printer_.outputFileName();
    if (file.isEmpty())
        return;
    // A file that cannot be written (another program runs it) stays as it is: the print does
    // not start, as it could not on the original platform.
    if (QFileInfo::exists(file) && !QFile(file).open(QIODevice::WriteOnly | QIODevice::Append))
        throw RuntimeError(err::PrinterError);
    file_ = file;
    newFile_ = fs::temporaryCopyName(file, fs::machineName(), ::getpid());
    QFile::remove(newFile_);
    printer_.setOutputFileName(newFile_);
}

bool PrinterSurface::endFile(bool made)
{
    if (file_.isEmpty())
        return true;
    const QString file = std::exchange(file_, QString());
    const QString printed = std::exchange(newFile_, QString());
    printer_.setOutputFileName(file);
    if (made) {
        // A file printed over keeps who may read and write it.
        if (QFileInfo::exists(file))
            QFile::setPermissions(printed, QFile::permissions(file));
        if (std::rename(QFile::encodeName(printed).constData(), QFile::encodeName(file).constData()) == 0)
            return true;
    }
    QFile::remove(printed);
    return !made;
}

bool PrinterSurface::endDocument()
{
    const bool made = painter_ && painter_->end();
    painter_.reset();
    return endFile(made) && made;
}

void PrinterSurface::StartDoc() { painter(); }

void PrinterSurface::NewPage()
{
    painter();
    printer_.newPage();
}

void PrinterSurface::EndDoc()
{
    if (!endDocument())
        throw RuntimeError(err::PrinterError);
}

void PrinterSurface::KillDoc()
{
    if (printer_.outputFileName().isEmpty())
        printer_.abort();
    endPainting(painter_);
    endFile(false);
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

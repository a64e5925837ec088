#include "platform/PrinterSurface.h"

#include "platform/RuntimeError.h"
#include "platform/files/ReplacementFile.h"

#include <QPdfWriter>
#include <QPrinter>
#include <exception>

namespace platform {

namespace {

// The printer's error, saying why the file could not be written.
RuntimeError printerErrorOf(const RuntimeError& file)
{
    return RuntimeError(err::PrinterError, errorText(err::PrinterError) + QStringLiteral(": ") + file.text());
}

} // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer), errorsUnwinding_(std::uncaught_exceptions())
{
    printer_.setFullPage(true);
}

PrinterSurface::~PrinterSurface()
{
    // A document left while an error unwinds was never finished: it does not take the file's place.
    if (std::uncaught_exceptions() > errorsUnwinding_) {
        KillDoc();
        return;
    }
    try {
        if (painter_)
            EndDoc();
    } catch (const RuntimeError&) {
        // A surface that goes cannot say so; the file it failed to write stays as it was.
    }
}

QPainter& PrinterSurface::painter()
{
    if (failed_)
        return discardingPainter();
    if (!painter_)
        startDocument();
    return *painter_;
}

void PrinterSurface::startDocument()
{
    // Told once: a document that cannot start would otherwise be tried again by every statement
    // that draws on it, each with its own box.
    failed_ = true;
    const QString file = printer_.outputFileName();
    if (!file.isEmpty())
        startFile(file);
    if (!beginPainting(painter_, pdf_ ? static_cast<QPaintDevice&>(*pdf_) : printer_)) {
        pdf_.reset();
        file_.reset();
        throw RuntimeError(err::PrinterError);
    }
    failed_ = false;
}

QPainter& PrinterSurface::discardingPainter()
{
    if (!discarding_) {
        discarded_ = blankPicture(QSize(1, 1), dpiX(), dpiY());
        beginPainting(discarding_, discarded_);
    }
    return *discarding_;
}

void PrinterSurface::startFile(const QString& file)
{
    auto sheet = std::make_unique<fs::ReplacementFile>(file);
    try {
        sheet->begin();
    } catch (const RuntimeError& e) {
        throw printerErrorOf(e);
    }
    // The toolkit's printer does not say when its file's writes fail; a writer on a device does.
    // The sheet is the printer's: its page layout, resolution and title.
    auto pdf = std::make_unique<QPdfWriter>(sheet.get());
    pdf->setPageLayout(printer_.pageLayout());
    pdf->setResolution(printer_.resolution());
    pdf->setTitle(printer_.docName());
    pdf->setCreator(printer_.creator());
    pdf->setPdfVersion(printer_.pdfVersion());
    file_ = std::move(sheet);
    pdf_ = std::move(pdf);
}

void PrinterSurface::StartDoc() { painter(); }

void PrinterSurface::NewPage()
{
    painter();
    if (failed_)
        return;
    if (pdf_)
        pdf_->newPage();
    else
        printer_.newPage();
}

void PrinterSurface::EndDoc()
{
    // A document that never started is not made either.
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    pdf_.reset();
    const std::unique_ptr<fs::ReplacementFile> file = std::move(file_);
    if (failed_)
        return;
    if (!ended)
        throw RuntimeError(err::PrinterError);
    if (file) {
        try {
            file->commit();
        } catch (const RuntimeError& e) {
            throw printerErrorOf(e);
        }
    }
}

void PrinterSurface::KillDoc()
{
    if (printer_.outputFileName().isEmpty())
        printer_.abort();
    endPainting(painter_);
    pdf_.reset();
    file_.reset();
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

#pragma once

#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

class QPdfWriter;
class QPrinter;

namespace platform {

namespace fs {
class ReplacementFile;
} // namespace fs

// The Printer: draws on a QPrinter (paper or PDF) from the paper's top-left corner. The document
// starts with StartDoc or the first drawing and ends with EndDoc, KillDoc or when the surface
// goes. A printer that cannot start or end the document is run-time error 482. A document that
// could not start is told once: the surface stays failed, and whatever is drawn, started or
// ended on it afterwards does nothing.
//
// A print into a file writes a PDF of the printer's page layout as a file written in place of
// another (ReplacementFile.h): a file printed over keeps its contents until the document ends
// whole, and keeps them for good when the document is abandoned or fails. A file that cannot be
// written whole is error 482 too, its description saying why.
class PrinterSurface : public DrawingSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    // Ends a document still open, unless an error unwinds through the surface: then the
    // document is abandoned.
    ~PrinterSurface() override;

    void StartDoc();
    void NewPage();
    // The sheet goes to the printer; a document that never started is not made either, and one
    // whose start failed ends quietly, having been told.
    void EndDoc();
    // Abandons the document: nothing of it is printed and no file it wrote remains. A file that
    // was there before the document started is the user's and stays as it was.
    void KillDoc();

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
    // Starts painting on the paper, or on a PDF of the file the printer writes.
    void startDocument();
    void startFile(const QString& file);
    // The painter of a document that could not start: it draws on a sheet nobody sees.
    QPainter& discardingPainter();

    QPrinter& printer_;
    std::optional<QPainter> painter_;
    bool failed_ = false; // the document could not start
    QImage discarded_;    // the sheet nobody sees
    std::optional<QPainter> discarding_;
    std::unique_ptr<fs::ReplacementFile> file_; // the file the document goes to; none on paper
    std::unique_ptr<QPdfWriter> pdf_;           // the document in that file
    int errorsUnwinding_;                       // when the surface was made
};

} // namespace platform

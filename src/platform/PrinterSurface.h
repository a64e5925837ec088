#pragma once

#include "platform/DrawingSurface.h"

#include <QPainter>
#include <optional>

class QPrinter;

namespace platform {

// The Printer: draws on a QPrinter (paper or PDF) from the paper's top-left corner. The document
// starts with StartDoc or the first drawing and ends with EndDoc, KillDoc or when the surface
// goes. A printer that cannot start or end the document is run-time error 482.
//
// A print into a file writes a new file beside it, which takes the file's place only when the
// document ends: a file printed over keeps its contents until then, and keeps them for good
// when the document is abandoned.
class PrinterSurface : public DrawingSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    void StartDoc();
    void NewPage();
    // The sheet goes to the printer; a document that never started is not made either.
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
    // Points the printer at a new file beside the file it prints into.
    void printIntoNewFile();
    // After the document has ended: the printer writes to its file again, and the new file
    // replaces that file when the document was made, and goes otherwise. False when a made
    // document did not reach its place.
    bool endFile(bool made);
    // Ends the document and puts its file in place; false when it was not made whole there.
    bool endDocument();

    QPrinter& printer_;
    std::optional<QPainter> painter_;
    QString file_;    // the file the document goes to; empty on paper
    QString newFile_; // the new file beside it that the document is written into
};

} // namespace platform

#pragma once

#include "platform/DrawingSurface.h"

#include <QPainter>
#include <optional>

class QPrinter;

namespace platform {

// The Printer: draws on a QPrinter (paper or PDF) from the paper's top-left corner. The document
// starts with StartDoc or the first drawing and ends with EndDoc, KillDoc or when the surface
// goes. A printer that cannot start or end the document is run-time error 482.
class PrinterSurface : public DrawingSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    void StartDoc();
    void NewPage();
    // The sheet goes to the printer; a document that never started is not made either.
    void EndDoc();
    // Abandons the document: nothing of it is printed and no file it created remains. A file that
    // was there before the document started is the user's and stays.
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
    QPrinter& printer_;
    std::optional<QPainter> painter_;
    QString createdFile_; // the output file the document made; empty when it made none
};

} // namespace platform

#pragma once

#include "platform/PrinterSurface.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace platform {
class ErrorTrap;
}

namespace pages {

// One printed result page: a job of its own on the program's current printer, one A4 landscape
// sheet drawn in millimetres from the paper's top-left corner. A job that is neither ended nor
// abandoned is ended when it goes.
class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    platform::PrinterSurface& surface() { return *surface_; }
    // The sheet goes to the printer.
    void EndDoc();
    // Abandons the job: nothing of the sheet is printed and no file of it remains.
    void KillDoc();

private:
    QPrinter& printer_;
    std::unique_ptr<platform::PrinterSurface> surface_;
};

// DRUCKEN of a result page: one job whose sheet `sheet` draws (false when the user left it in
// an error box), then the page redrawn on screen by `redraw`. Failures show the box titled
// `title`; Cancel there abandons the job and leaves the screen as it was before printing.
void printResultPage(const QString& title, const std::function<bool(platform::DrawingSurface& paper)>& sheet,
                     const std::function<void(platform::ErrorTrap& trap)>& redraw);

} // namespace pages

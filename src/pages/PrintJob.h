#pragma once

#include "platform/PrinterSurface.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class Connection;
class ErrorTrap;
} // namespace platform

namespace pages {

// One printed result page: a job of its own on the program's current printer, one A4 landscape
// sheet drawn in millimetres from the paper's top-left corner. A job that is neither ended nor
// abandoned is ended when it goes, and abandoned when it goes because an error unwinds.
class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    platform::PrinterSurface& surface() { return *surface_; }

private:
    std::unique_ptr<platform::PrinterSurface> surface_;
};

// DRUCKEN of a result page: one job whose sheet `sheet` draws (false when the user left it in
// an error box), then the page redrawn on screen by `redraw`. Failures show the box titled
// `title`, a printer that cannot start or end the sheet among them; OK there goes on with the
// next step, Cancel abandons the job and leaves the screen as it was before printing. A sheet
// that cannot start is told once and not drawn: OK goes on with the redraw. The figure settings
// both drawings store go into the working copy in one commit.
void printResultPage(platform::Connection& workingCopy, const QString& title,
                     const std::function<bool(platform::DrawingSurface& paper)>& sheet,
                     const std::function<void(platform::ErrorTrap& trap)>& redraw);

} // namespace pages

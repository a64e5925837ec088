#pragma once

#include "platform/PrinterSurface.h"

#include <memory>

class QPrinter;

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

} // namespace pages

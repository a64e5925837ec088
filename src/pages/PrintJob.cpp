#include "pages/PrintJob.h"

#include "pages/SettingsCommit.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <optional>

namespace pages {

PrintJob::PrintJob()
{
    // Set on every job, before anything is drawn: whatever the dialog chose, a page is A4 landscape.
    QPrinter& printer = platform::currentPrinter();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    surface_ = std::make_unique<platform::PrinterSurface>(printer);
    surface_->setScaleMode(platform::DrawingSurface::Millimetres);
}

PrintJob::~PrintJob() = default;

void printResultPage(platform::Connection& workingCopy, const QString& title,
                     const std::function<bool(platform::DrawingSurface& paper)>& sheet,
                     const std::function<void(platform::ErrorTrap& trap)>& redraw)
{
    std::optional<PrintJob> job;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, title);
    if (!trap.run([&] { job.emplace(); }) || !job)
        return;
    // The document is started before the sheet is drawn, so a printer that cannot take it is
    // reported here, once, and not by each figure alone. OK then goes on to the redraw, with
    // nothing drawn on a sheet that cannot be printed.
    if (!trap.run([&] { job->surface().StartDoc(); })) {
        job->surface().KillDoc();
        return;
    }
    const bool started = !trap.anyError();
    withSettingsInOneCommit(
        workingCopy, trap,
        [&] {
            if (started && (!sheet(job->surface()) || !trap.run([&] { job->surface().EndDoc(); }))) {
                job->surface().KillDoc();
                return;
            }
            job.reset();
            trap.guard([&] { redraw(trap); });
        },
        WithoutTransaction::RunAnyway);
}

} // namespace pages

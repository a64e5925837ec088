#include "pages/PrintJob.h"

#include "pages/SettingsCommit.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <optional>

namespace pages {

PrintJob::PrintJob() : printer_(platform::currentPrinter())
{
    // Set on every job, before anything is drawn: whatever the dialog chose, a page is A4 landscape.
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Landscape);
    surface_ = std::make_unique<platform::PrinterSurface>(printer_);
    surface_->setScaleMode(platform::DrawingSurface::Millimetres);
}

PrintJob::~PrintJob() = default;

void PrintJob::EndDoc() { surface_->EndDoc(); }

void PrintJob::KillDoc()
{
    const QString file = printer_.outputFileName();
    if (file.isEmpty())
        printer_.abort();
    surface_->EndDoc();
    if (!file.isEmpty())
        QFile::remove(file);
}

void printResultPage(const QString& title, const std::function<bool(platform::DrawingSurface& paper)>& sheet,
                     const std::function<void(platform::ErrorTrap& trap)>& redraw)
{
    std::optional<PrintJob> job;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, title);
    if (!trap.run([&] { job.emplace(); }) || !job)
        return;
    withSettingsInOneCommit(
        trap,
        [&] {
            if (!sheet(job->surface()) || !trap.run([&] { job->EndDoc(); })) {
                job->KillDoc();
                return;
            }
            job.reset();
            trap.guard([&] { redraw(trap); });
        },
        WithoutTransaction::RunAnyway);
}

} // namespace pages

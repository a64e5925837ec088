/*
 * Prints the page on one sheet and then redraws the screen. DRUCKEN owns the print job and ends or
 * abandons it by what printSheet returns. printSheet lends the job's surface to the drawing
 * methods through printer_, so the figures and KOPFFUSSZEICHNEN reach the paper when called with
 * 1, the screen with 0.
 */
#include "drawing/clsKOPFFUSS.h"
#include "pages/HeadAndFootLines.h"
#include "pages/PrintJob.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"

#include <optional>

using platform::DrawingSurface;

namespace {
const QString printTitle = QStringLiteral("Drucken von Seite 1");
}

void mdiSEITE1::DRUCKEN()
{
    std::optional<pages::PrintJob> job;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, printTitle);
    if (!trap.run([&] { job.emplace(); }) || !job)
        return;
    // EndDoc runs only after printSheet succeeded; a failure of either ends in KillDoc.
    if (!printSheet(job->surface()) || !trap.run([&] { job->EndDoc(); })) {
        // Cancel abandons the sheet; the screen keeps what it showed before printing.
        job->KillDoc();
        return;
    }
    job.reset();
    trap.guard([&] {
        if (headAndFoot_)
            trap.step([&] { KOPFFUSSZEICHNEN(0); });
        // BILD13 and BILD14 replaced figure13_ and figure14_ with objects set up for the paper, so
        // the figures are drawn anew.
        drawFigures();
    });
}

bool mdiSEITE1::printSheet(platform::DrawingSurface& paper)
{
    printer_ = &paper;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, printTitle);
    const bool printed = trap.guard([&] {
        if (headAndFoot_)
            trap.step([&] { KOPFFUSSZEICHNEN(1); });
        trap.step([] { platform::doEvents(); });
        // The diagrams 5 mm across and 10 mm down from their pictures' places, the tables 15 and 9.
        trap.step([&] { BILD11(1, 5, 10); });
        trap.step([] { platform::doEvents(); });
        trap.step([&] { BILD12(1, 5, 10); });
        trap.step([] { platform::doEvents(); });
        trap.step([&] { BILD13(1, 15, 9); });
        trap.step([] { platform::doEvents(); });
        trap.step([&] { BILD14(1, 15, 9); });
        trap.step([] { platform::doEvents(); });
    });
    // The surface belongs to the job, which DRUCKEN destroys, so the pointer must not outlive this
    // call.
    printer_ = nullptr;
    return printed;
}

void mdiSEITE1::KOPFFUSSZEICHNEN(int16_t OBJ)
{
    DrawingSurface* output = OBJ == 0 ? this : printer_;
    if (output)
        pages::KOPFFUSSZEICHNEN(OBJ, *output, {{values_.KEN}, values_.KOM, numbering_}, headAndFootLines_);
}

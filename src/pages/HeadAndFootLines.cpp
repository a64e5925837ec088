/*
 * Draws the head and foot lines for the screen or another output. KOPFFUSSZEICHNEN makes a new
 * clsKOPFFUSS, hands it the frame, texts, margins and times one trap step at a time, and calls
 * KOPFFUSSZEILE last, when the values are in place. The object stays in the caller's pointer
 * afterwards.
 */
#include "pages/HeadAndFootLines.h"

#include "drawing/clsKOPFFUSS.h"
#include "platform/DateText.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/ProductNames.h"
#include "platform/Project.h"

#include <QDateTime>

namespace pages {

namespace {

const QString copyrightText = QStringLiteral("© Beispiel-Institut für Bodenprüfung");
const QString licenseeText = QStringLiteral("Terravio");
const QString trademarkText = product::productName + QStringLiteral("®");

// Whole seconds are the finest part carried over; the milliseconds of the time are dropped.
platform::Value::DateTime moment(const QDateTime& at)
{
    const QDate date = at.date();
    const QTime time = at.time();
    return platform::makeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

drawing::PageFrame clientArea()
{
    const QSizeF twips = platform::mainWindow().clientAreaTwips();
    return {float(twips.width()), float(twips.height())};
}

} // namespace

void KOPFFUSSZEICHNEN(int16_t OBJ, platform::DrawingSurface& output, const HeadLine& head,
                      std::unique_ptr<drawing::clsKOPFFUSS>& kept)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Kopffusszeile"));
    trap.guard([&] {
        trap.step([&] {
            if (OBJ == 0)
                output.Cls();
        });
        trap.step([&] { kept = std::make_unique<drawing::clsKOPFFUSS>(); });
        // If the new object could not be made, one from an earlier call is still in kept and is
        // used again. Only when there is none does the drawing end here.
        if (!kept)
            return;
        drawing::clsKOPFFUSS& lines = *kept;
        const platform::Project& project = platform::project();
        // Taken once, so that date and time belong to the same moment even if midnight passes
        // during the steps.
        const QDateTime now = QDateTime::currentDateTime();
        trap.step([&] { lines.setAUSGABEOBJEKT(OBJ == 0 ? clientArea() : drawing::PageFrame::of(output), &output); });
        trap.step([&] { lines.setBEARBEITER(project.BEARBEITER()); });
        trap.step([&] { lines.setCOPYRIGHT(copyrightText); });
        trap.step([&] { lines.setEBOKFS(head.numbering); });
        trap.step([&] { lines.setKENNZEICHNUNG(head.identifiers); });
        // The date is passed as midnight of the day, while setUHRZEIT below gets the full moment:
        // at 14:30:05 the one carries 00:00:00, the other 14:30:05.
        trap.step([&] { lines.setDATUM(moment(QDateTime(now.date(), QTime(0, 0)))); });
        trap.step([&] { lines.setKOMMENTAR(head.comment); });
        trap.step([&] { lines.setRANDABSTAND(QString(), 15); });
        if (OBJ == 0) {
            // On screen the lines sit closer to the window's edges.
            trap.step([&] { lines.setRANDABSTAND(QStringLiteral("oben"), 7.5f); });
            trap.step([&] { lines.setRANDABSTAND(QStringLiteral("unten"), 7.5f); });
        }
        trap.step([&] { lines.setSEITE(1); });
        trap.step([&] { lines.setSEITENANZAHL(1); });
        trap.step([&] { lines.setLIZENZGEBER(copyrightText); });
        trap.step([&] { lines.setLIZENZNEHMER(licenseeText); });
        trap.step([&] { lines.setPROGRAMMIERER(trademarkText); });
        trap.step([&] { lines.setPROJEKT(project.PROJEKT()); });
        trap.step([&] { lines.setUEBERSCHRIFT(product::productName); });
        trap.step([&] { lines.setUHRZEIT(moment(now)); });
        trap.step([&] { lines.KOPFFUSSZEILE(); });
    });
}

} // namespace pages

#include "pages/HeadAndFootLines.h"
#include "pages/PrintJob.h"
#include "pages/multiple/mdiMSEITE1.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"

namespace {
const QString printTitle = QStringLiteral("Drucken von MSeite 1");
}

void mdiMSEITE1::DRUCKEN()
{
    pages::printResultPage(
        printTitle, [this](platform::DrawingSurface& paper) { return printSheet(paper); },
        [this](platform::ErrorTrap& trap) {
            if (headAndFoot_)
                trap.step([&] { KOPFFUSSZEICHNEN(0); });
            drawFigures();
        });
}

bool mdiMSEITE1::printSheet(platform::DrawingSurface& paper)
{
    printer_ = &paper;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, printTitle);
    const bool printed = trap.guard([&] {
        if (headAndFoot_)
            trap.step([&] { KOPFFUSSZEICHNEN(1); });
        trap.step([] { platform::doEvents(); });
        // The diagrams 5 mm across and 10 mm down from their pictures' places, the table 15 and 9.
        trap.step([&] { BILD110(1, 5, 10); });
        trap.step([] { platform::doEvents(); });
        trap.step([&] { BILD120(1, 5, 10); });
        trap.step([] { platform::doEvents(); });
        trap.step([&] { BILD130(1, 15, 9); });
        trap.step([] { platform::doEvents(); });
    });
    printer_ = nullptr;
    return printed;
}

void mdiMSEITE1::KOPFFUSSZEICHNEN(int16_t OBJ)
{
    platform::DrawingSurface* output = OBJ == 0 ? this : printer_;
    if (output)
        pages::KOPFFUSSZEICHNEN(OBJ, *output, {identifiers_, comment_, numbering_}, headAndFootLines_);
}

#include "pages/multiple/mdiMSEITE1.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"

void mdiMSEITE1::printFigures(platform::ErrorTrap& trap)
{
    // The diagrams 5 mm across and 10 mm down from their pictures' places, the table 15 and 9.
    trap.step([&] { BILD110(1, 5, 10); });
    trap.step([] { platform::doEvents(); });
    trap.step([&] { BILD120(1, 5, 10); });
    trap.step([] { platform::doEvents(); });
    trap.step([&] { BILD130(1, 15, 9); });
    trap.step([] { platform::doEvents(); });
}

pages::HeadLine mdiMSEITE1::headLine() const { return {identifiers_, comment_, numberingShown()}; }

#include "PageFixture.h"
#include "pages/PageFrame.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"

#include <stdexcept>

namespace {

// A page whose figures fail outside every step of the print's trap, as a failure nobody
// expected would.
class PageFailingToPrint : public pages::PageFrame {
public:
    PageFailingToPrint() : PageFrame(nullptr, QStringLiteral("mdiFEHLER"), QStringLiteral("Drucken")) { }

    void BILD(int) override { }
    // The surface a figure drawn for the printer would draw on.
    platform::DrawingSurface& printerSurface() { return output(1, picture_); }

protected:
    pages::HeadLine headLine() const override { return {}; }
    void printFigures(platform::ErrorTrap&) override { throw std::runtime_error("no step took this"); }

private:
    platform::ScreenSurface picture_;
};

using PrintSheet = PageFixture;

TEST_F(PrintSheet, ASheetLeftByAnUnexpectedFailureIsNoLongerThePagesPrinter)
{
    PageFailingToPrint failing;
    failing.KONTEXT(false, false, 0, 0);
    {
        const auto sheet = paper();
        EXPECT_THROW(failing.printSheet(*sheet), std::runtime_error);
    }
    EXPECT_THROW(failing.printerSurface(), platform::RuntimeError);
}

} // namespace

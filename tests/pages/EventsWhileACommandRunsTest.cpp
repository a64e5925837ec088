#include "MultiplePageFixture.h"
#include "PageFixture.h"
#include "RecordingPage.h"
#include "drawing/ScrollBar.h"
#include "pages/frmKONTEXT.h"
#include "support/CommandEventPump.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// A page is drawn and stored by its own build and print, which let events run after each figure.
// What a user does on the page meanwhile must not start a second drawing inside the first.

namespace {

// True when a modal window opened; it is closed again so the test goes on.
bool modalWindowOpenedBy(const std::function<void()>& event)
{
    bool opened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    closer.start(0);
    event();
    return opened;
}

// A scroll of a table's bar from inside a running command's event pump leaves the table as it was,
// and the bar where the table is: a print reads the bar. The same scroll with no command running
// draws the rows it shows.
void expectScrollingRedrawsOnlyOutsideACommand(platform::CommandGuard& commands, drawing::ScrollBar& bar,
                                               platform::ScreenSurface& table)
{
    ASSERT_TRUE(bar.shown());
    const QImage drawn = table.image();
    const int shownAt = bar.value();
    deliverInsideACommandsEventPump(commands, [&] { bar.setValue(bar.maximum()); });
    EXPECT_EQ(table.image(), drawn);
    EXPECT_EQ(bar.value(), shownAt);
    bar.setValue(bar.minimum());
    bar.setValue(bar.maximum());
    EXPECT_NE(table.image(), drawn);
}

using SinglePageWhileACommandRuns = PageFixture;

TEST_F(SinglePageWhileACommandRuns, ARightPressOnADiagramOpensNoAxisDialog)
{
    mdiSEITE1& shown = loadPage();
    shown.show();
    for (QWidget* diagram : {static_cast<QWidget*>(&shown.picBILD11()), static_cast<QWidget*>(&shown.picBILD12())}) {
        const auto press = [diagram] { QTest::mousePress(diagram, Qt::RightButton); };
        EXPECT_FALSE(modalWindowOpenedBy([&] { deliverInsideACommandsEventPump(workspace.commands(), press); }));
        // The same press with no command running opens the dialog as before.
        EXPECT_TRUE(modalWindowOpenedBy(press));
    }
}

TEST_F(SinglePageWhileACommandRuns, AClickOnThePageOpensNoPageSettings)
{
    mdiSEITE1& shown = loadPage();
    shown.show();
    const auto click = [&shown] { QTest::mouseClick(&shown, Qt::LeftButton, {}, QPoint(5, 5)); };
    deliverInsideACommandsEventPump(workspace.commands(), click);
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    // The same click with no command running opens them as before.
    click();
    EXPECT_TRUE(frmKONTEXT::isLoaded());
    frmKONTEXT::unload();
}

using MultiplePageWhileACommandRuns = MultiplePageFixture;

TEST_F(MultiplePageWhileACommandRuns, ARightPressOnADiagramOpensNoAxisDialog)
{
    storeProject(threeEvaluatedAndOneWithout());
    mdiMSEITE1& shown = loadMultiplePage();
    shown.show();
    const auto press = [&shown] { QTest::mousePress(&shown.picBILD110(), Qt::RightButton); };
    EXPECT_FALSE(modalWindowOpenedBy([&] { deliverInsideACommandsEventPump(workspace.commands(), press); }));
    EXPECT_TRUE(modalWindowOpenedBy(press));
}

TEST_F(SinglePageWhileACommandRuns, AScrollOfTheStageTableRedrawsNothingInsideTheCommand)
{
    mdiSEITE1& shown = loadPage(recordWithStages(40));
    expectScrollingRedrawsOnlyOutsideACommand(workspace.commands(), shown.vscBILD13(), shown.picBILD13());
}

TEST_F(MultiplePageWhileACommandRuns, AScrollOfTheResultsTableRedrawsNothingInsideTheCommand)
{
    storeProject(manyRecords(40, 3));
    mdiMSEITE1& shown = loadMultiplePage();
    expectScrollingRedrawsOnlyOutsideACommand(workspace.commands(), shown.vscBILD130(), shown.picBILD130());
}

TEST(PageSettingsWhileACommandRuns, OKRedrawsNoPageInsideTheCommand)
{
    FakeWorkspace workspace;
    RecordingPage page;
    workspace.activeForm = &page;
    frmKONTEXT& dialog = frmKONTEXT::instance();
    dialog.preset(true, true, 0x111111, 0x222222);
    dialog.showModeless();
    dialog.Form_Activate();

    deliverInsideACommandsEventPump(workspace.commands(), [&] { dialog.cmdOK().click(); });
    EXPECT_TRUE(page.settings.empty()) << "the page was redrawn inside the running command";
    ASSERT_TRUE(frmKONTEXT::isLoaded());

    dialog.cmdOK().click();
    EXPECT_EQ(page.settings.size(), 1U);
    workspace.activeForm = nullptr;
}

} // namespace

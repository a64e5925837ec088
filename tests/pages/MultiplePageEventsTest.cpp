/*
 * Drives the built page with mouse, keyboard and scroll bar events and checks which dialog,
 * main-window call or redraw follows. The page is registered as the workspace's active form when
 * it is loaded, which the settings dialog relies on to find the page it changes. What a redraw
 * touches is judged by comparing the pictures' images before and after.
 */
#include "MultiplePageFixture.h"
#include "PageActivationCheck.h"
#include "drawing/ScrollBar.h"
#include "pages/frmKONTEXT.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class MultiplePageEvents : public MultiplePageFixture {
protected:
    mdiMSEITE1& loadFixturePage()
    {
        storeProject(threeEvaluatedAndOneWithout());
        return loadMultiplePage();
    }

    // Presses the button on the picture and gives the caption of the modal dialog that came up,
    // closed with Abbrechen; empty when none came.
    static QString dialogOpenedBy(QWidget& picture, Qt::MouseButton button)
    {
        QString caption;
        // The timer has to be set before the press, because a modal dialog runs its own event loop
        // and holds up mousePress until it closes. The timer fires inside that loop, reads the
        // caption while the dialog is still open and then cancels it. Without a dialog the caption
        // stays empty.
        QTimer::singleShot(0, [&caption] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            caption = dialog->windowTitle();
            dialog->findChild<QPushButton*>(QStringLiteral("cmdABBRECHEN"))->click();
        });
        QTest::mousePress(&picture, button);
        QTest::mouseRelease(&picture, button);
        return caption;
    }
};

TEST_F(MultiplePageEvents, AnyMouseButtonOnADiagramOpensItsAxisDialog)
{
    mdiMSEITE1& shown = loadFixturePage();
    shown.show();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        EXPECT_EQ(dialogOpenedBy(shown.picBILD110(), button), QStringLiteral("Kontextmenü Setzung")) << button;
        EXPECT_EQ(dialogOpenedBy(shown.picBILD120(), button), QStringLiteral("Kontextmenü Kriechmaß")) << button;
    }
    // The table opens nothing, and a press on it is no click on the page.
    EXPECT_EQ(dialogOpenedBy(shown.picBILD130(), Qt::LeftButton), QString());
    EXPECT_FALSE(frmKONTEXT::isLoaded());
}

TEST_F(MultiplePageEvents, ScrollBarRedrawsTheTableOnly)
{
    storeProject(manyRecords(40, 3));
    mdiMSEITE1& shown = loadMultiplePage();
    ASSERT_TRUE(shown.vscBILD130().shown());
    // Marks on the diagrams that a redraw would clear.
    shown.picBILD110().Line(1, 1, 20, 20);
    shown.picBILD120().Line(1, 1, 20, 20);
    // The images are taken after the marks are drawn, so a redraw of either diagram would lose its
    // mark and make the comparison fail.
    const QImage diagram110 = shown.picBILD110().image(), diagram120 = shown.picBILD120().image();
    const QImage table = shown.picBILD130().image();
    shown.vscBILD130().setValue(shown.vscBILD130().maximum());
    EXPECT_EQ(shown.picBILD110().image(), diagram110);
    EXPECT_EQ(shown.picBILD120().image(), diagram120);
    EXPECT_NE(shown.picBILD130().image(), table);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultiplePageEvents, KeysOnThePageReachTheMainWindowKeysLeftByAControlDoNot)
{
    mdiMSEITE1& shown = loadFixturePage();
    QTest::keyClick(&shown, Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&shown, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&shown, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&shown, Qt::Key_Q, Qt::AltModifier);
    // Four keys give three panel clicks, in the order of the keys, and one quit.
    EXPECT_EQ(workspace.clickedPanels, (std::vector<int>{15, 11, 13}));
    EXPECT_EQ(workspace.quitCalls, 1);
    // The page takes no key ahead of its controls, nor one they leave.
    QTest::keyClick(&shown.vscBILD130(), Qt::Key_Escape);
    // The count below must stay at 3: these two keys go to a control, not to the page.
    QTest::keyClick(&shown.picBILD110(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(workspace.clickedPanels.size(), 3u);
}

TEST_F(MultiplePageEvents, ClickBetweenTheFiguresOpensThePageSettingsWithTheCurrentSwitches)
{
    mdiMSEITE1& shown = loadFixturePage();
    shown.show();
    // Both switches are off and the colours unusual, so the dialog can only show these values if
    // it reads them from the page.
    shown.KONTEXT(false, false, 0xC0FFEE, 0x123456);
    QTest::mouseClick(&shown, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(frmKONTEXT::isLoaded());
    frmKONTEXT& settings = frmKONTEXT::instance();
    // Called directly, so that the dialog has taken over the page's settings before they are
    // checked.
    settings.Form_Activate();
    EXPECT_FALSE(settings.chkBOKF().isChecked());
    EXPECT_EQ(settings.colour(0), 0xC0FFEE);
    EXPECT_EQ(settings.colour(1), 0x123456);
    // OK hands the settings to the active page, which draws its head line again.
    settings.chkBOKF().setChecked(true);
    settings.cmdOK().click();
    EXPECT_TRUE(shown.headAndFootShown());
    EXPECT_FALSE(frmKONTEXT::isLoaded());
}

TEST_F(MultiplePageEvents, PageContextRecoloursThePageAndEveryPicture)
{
    mdiMSEITE1& shown = loadFixturePage();
    shown.KONTEXT(false, true, 0x0000FF, 0x00FF00);
    EXPECT_FALSE(shown.headAndFootShown());
    EXPECT_TRUE(shown.numberingShown());
    // Colours hold red in the lowest byte: 0x0000FF is QColor(255, 0, 0). The first colour goes to
    // the page and the second to its pictures.
    EXPECT_EQ(shown.image().pixelColor(20, 10), QColor(255, 0, 0));
    for (platform::ScreenSurface* picture : shown.visiblePictures())
        EXPECT_EQ(picture->image().pixelColor(1, 1), QColor(0, 255, 0)) << picture->objectName().toStdString();
}

TEST_F(MultiplePageEvents, BecomingTheActiveChildHidesThePageChoicePanel)
{
    QMdiArea area;
    storeProject(threeEvaluatedAndOneWithout());
    expectActivationHidesThePageChoice<mdiMSEITE1>(area, workspace);
    // The area is local and goes before the fixture's destructor runs, so the active form is
    // cleared here already.
    workspace.activeForm = nullptr;
}

} // namespace

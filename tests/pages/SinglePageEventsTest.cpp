/*
 * Drives a loaded single-record page with simulated keys, clicks and dialog choices, and checks
 * what comes out: panels clicked in the main window, dialogs opened, settings stored and pixels
 * drawn. Input goes to the page or to one of its child controls, to show which of them handles it.
 * The axis dialogs opened by a right press are modal, so the code that closes them is queued
 * before the press.
 */
#include "PageActivationCheck.h"
#include "PageFixture.h"
#include "drawing/ScrollBar.h"
#include "pages/frmKONTEXT.h"
#include "pages/single/frmKONTEXT11.h"
#include "pages/single/frmKONTEXT12.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using SinglePageEvents = PageFixture;

// In order, the three Ctrl combinations click panels 15, 11 and 10. Q quits with Alt only, which
// the count of 0 before the last key shows.
TEST_F(SinglePageEvents, KeysReachTheMainWindowWhicheverControlHasThem)
{
    mdiSEITE1& shown = loadPage();
    QTest::keyClick(&shown, Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&shown.picBILD11(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&shown.vscBILD13(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&shown, Qt::Key_Q);
    EXPECT_EQ(workspace.quitCalls, 0);
    QTest::keyClick(&shown.picBILD12(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(workspace.clickedPanels, (std::vector<int>{15, 11, 10}));
    EXPECT_EQ(workspace.quitCalls, 1);
}

TEST_F(SinglePageEvents, RightPressOnADiagramOpensItsAxisDialogOtherButtonsNothing)
{
    mdiSEITE1& shown = loadPage();
    shown.show();
    QString caption;
    // The press below does not return while the modal dialog is open. This timer fires inside the
    // event loop of the dialog, reads its title and cancels it; set after the press, it would
    // never get to run.
    QTimer::singleShot(0, [&caption] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdABBRECHEN"))->click();
    });
    QTest::mousePress(&shown.picBILD11(), Qt::RightButton);
    EXPECT_EQ(caption, QStringLiteral("Kontextmenü Setzung"));

    QTimer::singleShot(0, [&caption] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdABBRECHEN"))->click();
    });
    // caption still holds the first title, so this comparison also fails if no second dialog
    // opens.
    QTest::mousePress(&shown.picBILD12(), Qt::RightButton);
    EXPECT_EQ(caption, QStringLiteral("Kontextmenü Kriechmaß"));

    // A left press opens nothing, on the diagram or as a click on the page around it.
    QTest::mouseClick(&shown.picBILD11(), Qt::LeftButton);
    QTest::mouseClick(&shown.picBILD13(), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A click on a picture must not pass through to the page, where it would open the page
    // settings.
    EXPECT_FALSE(frmKONTEXT::isLoaded());
}

TEST_F(SinglePageEvents, ClickBetweenTheFiguresOpensThePageSettingsWithTheCurrentSwitches)
{
    mdiSEITE1& shown = loadPage();
    shown.show();
    shown.KONTEXT(false, false, 0xC0FFEE, 0x123456);
    // The picture colour offered is that of the first picture in the page's list of controls.
    shown.picBILD13().setBackColor(0x654321);
    // This point lies in the margin outside the pictures, so the page itself gets the click.
    QTest::mouseClick(&shown, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(frmKONTEXT::isLoaded());
    frmKONTEXT& settings = frmKONTEXT::instance();
    settings.Form_Activate();
    EXPECT_FALSE(settings.chkBOKF().isChecked());
    EXPECT_FALSE(settings.chkBOKFS().isEnabled());
    EXPECT_EQ(settings.colour(0), 0xC0FFEE);
    // KONTEXT passed 0x123456; getting 0x654321 shows that the colour is read from the picture,
    // not from that call.
    EXPECT_EQ(settings.colour(1), 0x654321);
    EXPECT_TRUE(settings.isVisible());
    settings.cmdABBRECHEN().click();
    EXPECT_FALSE(frmKONTEXT::isLoaded());
}

// Dialogs store a minimum and a span as two bounds: 0 and 1 give XMAX 1. Figure 11 hands its load
// range on to figure 12, and this does not work the other way round.
TEST_F(SinglePageEvents, AxisDialogOfFigure11GivesTheCreepPlotItsNewLoadRange)
{
    loadPage();
    frmKONTEXT11 dialog(nullptr);
    dialog.cboXMIN().setCurrentIndex(dialog.cboXMIN().findText(QStringLiteral("0")));
    dialog.cboXDIFF().setCurrentIndex(dialog.cboXDIFF().findText(QStringLiteral("1")));
    dialog.cmdOK().click();
    EXPECT_EQ(setting(11, "XMAX"), 1);
    EXPECT_EQ(setting(12, "XMIN"), 0);
    EXPECT_EQ(setting(12, "XMAX"), 1);

    // The creep dialog's load range gives way to figure 11's at once.
    frmKONTEXT12 creep(nullptr);
    // The boxes list their numbers with a decimal comma; findText returns -1 for a text that is
    // not listed, which would clear the choice.
    creep.cboYMIN().setCurrentIndex(creep.cboYMIN().findText(QStringLiteral("-0,1")));
    creep.cboYDIFF().setCurrentIndex(creep.cboYDIFF().findText(QStringLiteral("0,3")));
    creep.cboXDIFF().setCurrentIndex(creep.cboXDIFF().findText(QStringLiteral("5")));
    creep.cmdOK().click();
    // A span of 5 from 0 would have given 5.
    EXPECT_EQ(setting(12, "XMAX"), 1);
    EXPECT_NEAR(*setting(12, "YMIN"), -0.1, 1e-6);
    // -0.1 + 0.3; neither number is exact in binary, hence the tolerance.
    EXPECT_NEAR(*setting(12, "YMAX"), 0.2, 1e-6);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SinglePageEvents, BecomingTheActiveChildHidesThePageChoicePanel)
{
    QMdiArea area;
    // The page is created by the helper below instead of loadPage(), so its record has to be
    // stored first.
    storeEvaluatedRecord(workspace.cnnX(), sampleRecord());
    mdiSEITE1* shown = expectActivationHidesThePageChoice<mdiSEITE1>(area, workspace);
    // The page choice still answers its key.
    QTest::keyClick(shown, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(workspace.clickedPanels, std::vector<int>{10});
    // The workspace belongs to the fixture and outlives area, so its pointer to the page is
    // cleared before area is destroyed.
    workspace.activeForm = nullptr;
}

TEST_F(SinglePageEvents, PageSettingsWithoutHeadAndFootRedrawOnTheNewColours)
{
    mdiSEITE1& shown = loadPage();
    shown.KONTEXT(false, true, 0x0000FF, 0x00FF00);
    EXPECT_FALSE(shown.headAndFootShown());
    // 0x0000FF comes out as red: the lowest byte of a colour is its red part.
    EXPECT_TRUE(shown.numberingShown());
    // The head line's place stays in the page colour; the pictures take theirs.
    EXPECT_EQ(shown.image().pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_EQ(shown.picBILD12().image().pixelColor(1, 1), QColor(0, 255, 0));
}

TEST_F(SinglePageEvents, ScreenPageShowsHeadLineAndEveryFigureInItsPicture)
{
    mdiSEITE1& shown = loadPage();
    // grab() paints the child widgets too, so the geometry of a picture, given in page
    // coordinates, cuts out its part of the image.
    const QImage whole = shown.grab().toImage();
    for (const platform::ScreenSurface* picture : shown.visiblePictures())
        EXPECT_GT(inkedPixelsIn(whole, picture->geometry()), 500) << picture->objectName().toStdString();
    // The head line above the pictures, which start 30 mm down.
    EXPECT_GT(inkedPixelsIn(whole, QRect(0, 0, whole.width(), shown.picBILD11().y() - 2)), 200);
}

} // namespace

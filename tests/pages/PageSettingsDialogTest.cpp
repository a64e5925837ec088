/*
 * Drives the page settings dialog with clicks and checks what reaches the active page. Each test
 * presets and opens the dialog through opened(), works its boxes and buttons, and reads the result
 * from the RecordingPage, which keeps the settings it is handed. Colour choices are answered by
 * ScriptedDialogs, so an expectation has to be set before its button is clicked. The dialog is
 * reached through a shared instance, so it must be closed again before the next test.
 */
#include "RecordingPage.h"
#include "pages/frmKONTEXT.h"
#include "support/CaptionFit.h"
#include "support/FakeWorkspace.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PageSettingsDialog : public testing::Test {
protected:
    PageSettingsDialog() { workspace.activeForm = &page; }
    // Closes a dialog the test left open, so that its state does not carry over to the next test.
    // isLoaded is asked first, because instance() is also how a dialog is obtained in the first
    // place.
    ~PageSettingsDialog() override
    {
        if (frmKONTEXT::isLoaded())
            frmKONTEXT::instance().cmdABBRECHEN().click();
        workspace.activeForm = nullptr;
    }

    // The preset must come before the activation, which copies it into the boxes. Form_Activate is
    // called directly, so the boxes hold the preset whether or not the window system activates the
    // window. The two colours differ so that a mix-up of page and picture colour shows.
    frmKONTEXT& opened(bool headAndFoot = true, bool numbering = true)
    {
        frmKONTEXT& dialog = frmKONTEXT::instance();
        dialog.preset(headAndFoot, numbering, 0x111111, 0x222222);
        dialog.showModeless();
        dialog.Form_Activate();
        return dialog;
    }

    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
    RecordingPage page;
};

TEST_F(PageSettingsDialog, HeadAndFootBoxSwitchesThePageNumberingBoxWithIt)
{
    frmKONTEXT& dialog = opened();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Seite"));
    EXPECT_EQ(dialog.chkBOKF().text(), QStringLiteral("Kopf / Fußzeile darstellen"));
    QTest::mouseClick(&dialog.chkBOKF(), Qt::LeftButton);
    EXPECT_FALSE(dialog.chkBOKFS().isChecked());
    EXPECT_FALSE(dialog.chkBOKFS().isEnabled());
    QTest::mouseClick(&dialog.chkBOKF(), Qt::LeftButton);
    EXPECT_TRUE(dialog.chkBOKFS().isChecked());
    EXPECT_TRUE(dialog.chkBOKFS().isEnabled());
}

TEST_F(PageSettingsDialog, ActivationReplacesUnconfirmedChangesByThePagesPreset)
{
    frmKONTEXT& dialog = opened(true, false);
    EXPECT_TRUE(dialog.chkBOKF().isChecked());
    EXPECT_FALSE(dialog.chkBOKFS().isChecked());
    // Unconfirmed change: head and foot goes off, and the activation must bring it back on with
    // numbering still off.
    QTest::mouseClick(&dialog.chkBOKF(), Qt::LeftButton);
    dialog.Form_Activate();
    EXPECT_TRUE(dialog.chkBOKF().isChecked());
    EXPECT_FALSE(dialog.chkBOKFS().isChecked());

    frmKONTEXT& offPage = opened(false, true);
    EXPECT_FALSE(offPage.chkBOKF().isChecked());
    EXPECT_FALSE(offPage.chkBOKFS().isEnabled());
    // The numbering box keeps its own tag even while the head and foot box is off.
    EXPECT_TRUE(offPage.chkBOKFS().isChecked());
}

TEST_F(PageSettingsDialog, OKHandsSwitchesAndChosenColoursToThePageActiveThen)
{
    frmKONTEXT& dialog = opened();
    // The arguments are the title, the colour offered and the answer. No answer means the choice
    // was cancelled, so the picture colour stays 0x222222 in the settings handed over below.
    dialogs.expectColour(QStringLiteral("Seitenfarbe"), 0x111111, 0x00FFFF)
        .expectColour(QStringLiteral("Pictureboxfarben"), 0x222222, std::nullopt);
    QTest::mouseClick(&dialog.cmdFARBEN(0), Qt::LeftButton);
    QTest::mouseClick(&dialog.cmdFARBEN(1), Qt::LeftButton);
    // Off and on again leaves both boxes checked, so the single click on the numbering box ends at
    // true, false.
    QTest::mouseClick(&dialog.chkBOKF(), Qt::LeftButton);
    QTest::mouseClick(&dialog.chkBOKF(), Qt::LeftButton);
    QTest::mouseClick(&dialog.chkBOKFS(), Qt::LeftButton);

    // The active page changes while the dialog is open: OK must look it up when clicked, not use
    // the page it was opened for.
    RecordingPage other;
    workspace.activeForm = &other;
    QTest::mouseClick(&dialog.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(page.settings.empty());
    EXPECT_EQ(other.settings, (std::vector<RecordingPage::Settings>{{true, false, 0x00FFFF, 0x222222}}));
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    // other ends with this test body, before the fixture's destructor runs, so the workspace must
    // not keep pointing at it.
    workspace.activeForm = &page;
}

TEST_F(PageSettingsDialog, CancelAndWindowsWithoutPageSettingsChangeNothing)
{
    opened().cmdABBRECHEN().click();
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    EXPECT_TRUE(page.settings.empty());

    // A plain widget is no result page: OK must still close the dialog, and without a message.
    QWidget startPage;
    workspace.activeForm = &startPage;
    frmKONTEXT& dialog = opened();
    dialog.cmdOK().click();
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PageSettingsDialog, EnglishCaptionsKeepTheirTrailingBlanks)
{
    workspace.sprache = 1;
    frmKONTEXT& dialog = opened();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("context menue of page"));
    EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("page layout"));
    EXPECT_EQ(dialog.cmdFARBEN(0).text(), QStringLiteral("color of page"));
    EXPECT_EQ(dialog.cmdFARBEN(1).text(), QStringLiteral("color of pictureboxes"));
    EXPECT_EQ(dialog.chkBOKF().text(), QStringLiteral("draw head and foot line "));
    EXPECT_EQ(dialog.chkBOKFS().text(), QStringLiteral("draw page numbering "));
    EXPECT_EQ(dialog.cmdABBRECHEN().text(), QStringLiteral("Cancel"));
    dialogs.expectColour(QStringLiteral("color of page"), 0x111111, std::nullopt);
    dialog.cmdFARBEN(0).click();
    EXPECT_EQ(dialog.colour(0), 0x111111);
}

// The dialog's sizes are the program's, in twips; its captions must show whole in the font the
// program ships for "Arial".
TEST_F(PageSettingsDialog, EveryCaptionShowsWholeInBothLanguages)
{
    for (int16_t sprache : {3, 1}) {
        workspace.sprache = sprache;
        frmKONTEXT& dialog = opened();
        EXPECT_EQ(cutCaptionsAndPictures(dialog), QStringList()) << sprache;
        dialog.cmdABBRECHEN().click();
        // No event loop runs between the two passes, so a deletion the closed dialog has posted is
        // carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(frmKONTEXT::isLoaded());
    }
}

} // namespace

/*
 * Runs the axis dialogs for several tests on a stored project. Their ranges live in G0 under ID 0,
 * apart from the rows of the single records, and the load settlement dialog also keeps a label
 * switch in column BESCHR of M1. The tests change boxes, press OK or Cancel, then read both tables
 * and the redraws noted by a recording page. Others break tables to check the message boxes and
 * their order, and the last one works on the real page and its print.
 */
#include "MultiplePageFixture.h"
#include "RecordingPage.h"
#include "ShownRanges.h"
#include "pages/multiple/frmKONTEXT110.h"
#include "pages/multiple/frmKONTEXT120.h"
#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

class MultipleAxisDialog : public MultiplePageFixture {
protected:
    MultipleAxisDialog()
    {
        storeProject(threeEvaluatedAndOneWithout(), QStringLiteral("Los 3"), 1);
        // MX is 7 in all three rows and OK stores 0, so a later 7 marks a row that was not
        // rewritten. Record 1 gets ranges unlike those of ID 0, so that a mix-up of the two would
        // show.
        platform::Connection& db = workspace.cnnX();
        // Record 1's own figure 11 and record 0's figures, as earlier drawings left them.
        db.Execute(QStringLiteral("INSERT INTO [G0] ([ID],[IDOBJEKT],[XMIN],[XMAX],[YMIN],[YMAX],[MX]) "
                                  "VALUES (1,11,1,2,1,2,7), (0,110,0.5,3,0,3,7), (0,120,0,0.5,-0.45,0.05,7)"));
        workspace.activeForm = &recorder;
    }

    // Gives each row as one text with its columns joined by a bar and an empty column as NULL, for
    // example 1|Los 3|1 with the switch on.
    QStringList headerRows()
    {
        return queryRows(workspace.cnnX(), QStringLiteral("SELECT [IDM],[KOM],[BESCHR] FROM [M1]"));
    }

    RecordingPage recorder;
};

TEST_F(MultipleAxisDialog, LoadSettlementDialogWorksOnRecord0AndStoresTheLabelSwitch)
{
    frmKONTEXT110 dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Setzung"));
    EXPECT_EQ(shownRanges(dialog), (QStringList{"0,5", "2,5", "0", "3"}));
    EXPECT_TRUE(dialog.cboXMIN().isEnabled());
    EXPECT_TRUE(dialog.chkBESCHR().isChecked());
    EXPECT_EQ(dialog.chkBESCHR().text(), QStringLiteral("Datensatzkennzeichnung"));

    // Only the minimum is changed. The span of 2,5 stays selected, so the maximum moves along: 1 +
    // 2.5 = 3.5.
    dialog.cboXMIN().setCurrentIndex(dialog.cboXMIN().findText(QStringLiteral("1")));
    dialog.chkBESCHR().setChecked(false);
    QTest::mouseClick(&dialog.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(multipleSetting(110, "XMIN"), 1);
    EXPECT_EQ(multipleSetting(110, "XMAX"), 3.5);
    EXPECT_EQ(multipleSetting(110, "MX"), 0);
    EXPECT_EQ(headerRows(), QStringList{"1|Los 3|0"});
    // Figure 120 takes its load range from figure 110, so both are redrawn.
    EXPECT_EQ(recorder.redrawn, (std::vector<int>{110, 120}));
    // Record 1's own settings stay as they were.
    EXPECT_EQ(setting(11, "XMIN"), 1);
    EXPECT_EQ(setting(11, "MX"), 7);

    // A new dialog has to read the switch from M1, which shows that it was stored and not just
    // kept in the first dialog.
    frmKONTEXT110 again(nullptr);
    EXPECT_FALSE(again.chkBESCHR().isChecked());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultipleAxisDialog, MissingHeaderRowShowsNoLabelsAndOKCreatesIt)
{
    // Without a row the switch counts as off. OK then inserts a row with IDM 1 and leaves KOM at
    // NULL.
    workspace.cnnX().Execute(QStringLiteral("DELETE FROM [M1]"));
    frmKONTEXT110 dialog(nullptr);
    EXPECT_FALSE(dialog.chkBESCHR().isChecked());
    dialog.chkBESCHR().setChecked(true);
    dialog.cmdOK().click();
    EXPECT_EQ(headerRows(), QStringList{"1|NULL|1"});
}

TEST_F(MultipleAxisDialog, CancelKeepsRangesAndLabelSwitch)
{
    frmKONTEXT110 dialog(nullptr);
    dialog.cboXMIN().setCurrentIndex(0);
    dialog.chkBESCHR().setChecked(false);
    dialog.cmdABBRECHEN().click();
    EXPECT_EQ(multipleSetting(110, "XMIN"), 0.5);
    EXPECT_EQ(multipleSetting(110, "MX"), 7);
    EXPECT_EQ(headerRows(), QStringList{"1|Los 3|1"});
    EXPECT_TRUE(recorder.redrawn.empty());
}

TEST_F(MultipleAxisDialog, FailedReadOfTheLabelSwitchLeavesTheBoxTicked)
{
    // A failed read differs from a missing row: here the box stays ticked, there it is cleared.
    workspace.cnnX().Execute(QStringLiteral("DROP TABLE [M1]"));
    // The dialog reads its settings while it is constructed, so the expected box must be
    // registered before that.
    dialogs.expectMessage(QStringLiteral("Wert  kann nicht aus der Spalte BESCHR der Tabelle M1 eingelesen werden!"),
                          QStringLiteral("Datenfehler"), platform::Buttons::OKOnly, platform::Answer::OK);
    frmKONTEXT110 dialog(nullptr);
    EXPECT_TRUE(dialog.chkBESCHR().isChecked());
    EXPECT_TRUE(dialogs.allAnswered());
}

// Loading makes both data objects before it reads, and reads the label switch after the ranges
// and before it preselects them: the data layer's boxes come in that order, and no range is
// chosen yet while the switch's box is shown.
TEST_F(MultipleAxisDialog, LoadsItsSettingsInTheOrderOfItsSteps)
{
    // Each broken table stands for one step of loading. Without E1 both data objects fail to find
    // the active record, without XMIN one range cannot be read, and without M1 the label switch
    // cannot. That makes four boxes in a fixed order.
    platform::Connection& db = workspace.cnnX();
    db.Execute(QStringLiteral("DROP TABLE [E1]"));
    db.Execute(QStringLiteral("ALTER TABLE [G0] DROP COLUMN [XMIN]"));
    db.Execute(QStringLiteral("DROP TABLE [M1]"));
    const QString noRecords =
        platform::ErrorTrap::boxText(platform::vbErrorPrefix, platform::err::SqlRejected, "no such table: E1");
    const QString dataError = QStringLiteral("Datenfehler");
    // The settings' data object, then the header's, each looking for the active record.
    dialogs.expectMessage(noRecords, dataError, platform::Buttons::OKCancel, platform::Answer::Cancel);
    dialogs.expectMessage(noRecords, dataError, platform::Buttons::OKCancel, platform::Answer::Cancel);
    for (const char* failedRead : {"Wert  kann nicht aus der Spalte XMIN der Tabelle G0 eingelesen werden!",
                                   "Wert  kann nicht aus der Spalte BESCHR der Tabelle M1 eingelesen werden!"})
        dialogs.expectMessage(QString::fromUtf8(failedRead), dataError, platform::Buttons::OKOnly,
                              platform::Answer::OK);
    QStringList spanWhileShown;
    // Runs while each box is up and notes the span shown at that moment. The dialog is still being
    // constructed then and the test has no reference to it, so it is looked up among the top-level
    // windows.
    dialogs.setWhileMessageShown([&](const platform::MessageRequest&) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* span = window->findChild<QComboBox*>(QStringLiteral("cboXDIFF")))
                spanWhileShown << span->currentText();
    });
    frmKONTEXT110 dialog(nullptr);
    EXPECT_TRUE(dialogs.allAnswered());
    // One empty text for each of the four boxes: no span was selected before the last of them
    // closed.
    EXPECT_EQ(spanWhileShown, (QStringList{"", "", "", ""}));
    // The unreadable XMIN counts as 0, so the span is 3 - 0 and not the 2,5 that the stored
    // minimum of 0.5 would give.
    EXPECT_EQ(dialog.cboXDIFF().currentText(), QStringLiteral("3"));
}

TEST_F(MultipleAxisDialog, CreepDialogWorksOnRecord0AndRedrawsFigure120Only)
{
    frmKONTEXT120 dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Kriechmaß"));
    EXPECT_FALSE(dialog.cboXMIN().isEnabled());
    EXPECT_FALSE(dialog.cboXDIFF().isEnabled());
    EXPECT_EQ(shownRanges(dialog), (QStringList{"0", "0,5", "-0,45", "0,5"}));
    // The span of 0,5 stays selected, so the new maximum is -0.1 + 0.5 = 0.4.
    dialog.cboYMIN().setCurrentIndex(dialog.cboYMIN().findText(QStringLiteral("-0,1")));
    dialog.cmdOK().click();
    EXPECT_NEAR(*multipleSetting(120, "YMIN"), -0.1, 1e-6);
    EXPECT_NEAR(*multipleSetting(120, "YMAX"), 0.4, 1e-6);
    EXPECT_EQ(multipleSetting(120, "MX"), 0);
    EXPECT_EQ(recorder.redrawn, std::vector<int>{120});
    // Record 1's row has YMIN 1, which must survive work on ID 0.
    EXPECT_EQ(setting(11, "YMIN"), 1);
}

TEST_F(MultipleAxisDialog, OKOnThePageRedrawsBothDiagramsWithTheNewLoadRangeAndNoLabels)
{
    // Removes the stored ranges of ID 0, so that the page does not start from the fixture's 0.5 to
    // 3.
    workspace.cnnX().Execute(QStringLiteral("DELETE FROM [G0] WHERE [ID]=0"));
    mdiMSEITE1& page = loadMultiplePage();
    // Both pictures are taken before OK, as the later comparison needs the state before the
    // redraw.
    const QImage diagram110 = page.picBILD110().image(), diagram120 = page.picBILD120().image();
    frmKONTEXT110 dialog(nullptr);
    dialog.cboXDIFF().setCurrentIndex(dialog.cboXDIFF().findText(QStringLiteral("1")));
    dialog.chkBESCHR().setChecked(false);
    dialog.cmdOK().click();
    // Only the dialog for figure 110 was used, yet figure 120's row holds the new load range, 0 to
    // 0 + 1, because its redraw takes the range over.
    EXPECT_EQ(multipleSetting(120, "XMIN"), 0);
    EXPECT_EQ(multipleSetting(120, "XMAX"), 1);
    EXPECT_NE(page.picBILD110().image(), diagram110);
    EXPECT_NE(page.picBILD120().image(), diagram120);
    // The print goes to a recording surface, where each text can be checked with its position.
    // Only texts starting with LP inside figure 110 count as labels, so the same names elsewhere
    // on the sheet do no harm.
    auto sheet = paper();
    page.printSheet(*sheet);
    for (const auto& op : sheet->operationsOf(RecordingSurface::Operation::Kind::Text))
        EXPECT_FALSE(printedFigure110().contains(op.from) && op.text.startsWith(QStringLiteral("LP")))
            << op.text.toStdString();
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace

/*
 * Runs the two axis dialogs for one test against a fake workspace. Ranges stored in G0 as minimum
 * and maximum show in four boxes as minimum and span, and OK turns them back into minimum and
 * maximum. The tests put a row in place, build the dialog, work its boxes and buttons, then read
 * the row again and look at the figures the recording page was asked to redraw.
 */
#include "RecordingPage.h"
#include "ShownRanges.h"
#include "pages/single/frmKONTEXT11.h"
#include "pages/single/frmKONTEXT12.h"
#include "platform/Connection.h"
#include "support/FakeWorkspace.h"
#include "support/FigureSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRecords.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

class AxisDialogTest : public testing::Test {
protected:
    AxisDialogTest()
    {
        insertTestRecord(workspace.cnnX(), TestRecord{});
        workspace.activeForm = &page;
    }

    // Writes the row under ID 1, the same ID that stored reads. MX and MY start at 7 and 8 while
    // OK stores 0 in both, so a 7 still in MX shows that the row was not rewritten.
    void storeRanges(int figure, float xmin, float xmax, float ymin, float ymax)
    {
        workspace.cnnX().Execute(
            QStringLiteral("INSERT INTO [G0] ([ID],[IDOBJEKT],[XMIN],[XMAX],[YMIN],[YMAX],[MX],[MY]) "
                           "VALUES (1,%1,%2,%3,%4,%5,7,8)")
                .arg(figure)
                .arg(xmin)
                .arg(xmax)
                .arg(ymin)
                .arg(ymax));
    }

    // An empty optional is unequal to every number, so EXPECT_EQ fails cleanly on a missing value.
    // The EXPECT_NEAR checks dereference the result and need a value to be there.
    std::optional<double> stored(int figure, const QString& column)
    {
        return storedFigureSetting(workspace.cnnX(), 1, figure, column);
    }

    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
    RecordingPage page;
};

TEST_F(AxisDialogTest, PreselectsTheStoredRangesAndStoresThemAgainOnOK)
{
    storeRanges(11, 0.5f, 3, 0, 3);
    frmKONTEXT11 dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Setzung"));
    // The span is the stored maximum less the minimum: 3 - 0.5 shows as 2,5.
    EXPECT_EQ(shownRanges(dialog), (QStringList{"0,5", "2,5", "0", "3"}));
    EXPECT_EQ(dialog.cboXMIN().count(), 29);
    EXPECT_EQ(dialog.cboXDIFF().count(), 28);

    QTest::mouseClick(&dialog.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(stored(11, "XMIN"), 0.5);
    EXPECT_EQ(stored(11, "XMAX"), 3);
    EXPECT_EQ(stored(11, "YMIN"), 0);
    EXPECT_EQ(stored(11, "YMAX"), 3);
    EXPECT_EQ(stored(11, "MX"), 0);
    EXPECT_EQ(stored(11, "MY"), 0);
    // Figure 12 takes its load range from figure 11, so both are redrawn.
    EXPECT_EQ(page.redrawn, (std::vector<int>{11, 12}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(AxisDialogTest, LabelsCarryTheirNamesAndTheButtonsTheStripsFont)
{
    // Δ lies outside Latin-1, so the texts are read as UTF-8 below, while the object names are
    // plain ASCII.
    const std::pair<const char*, const char*> labels[] = {
        {"lblXACHSE", "x-Achse"}, {"lblXMIN", "Xmin"}, {"lblDEX", "Δ"}, {"lblXDIFF", "X"},
        {"lblYACHSE", "y-Achse"}, {"lblYMIN", "Ymin"}, {"lblDEY", "Δ"}, {"lblYDIFF", "Y"},
    };
    frmKONTEXT11 dialog(nullptr);
    for (const auto& [name, text] : labels) {
        const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
    }
    for (const QPushButton* button : {&dialog.cmdOK(), &dialog.cmdABBRECHEN()}) {
        EXPECT_EQ(button->font().family(), QStringLiteral("MS Sans Serif")) << button->text().toStdString();
        EXPECT_EQ(button->font().pointSizeF(), 8.25) << button->text().toStdString();
    }
}

TEST_F(AxisDialogTest, PickedSpanIsAddedToThePickedMinimum)
{
    storeRanges(11, 0, 1, 0, 1);
    frmKONTEXT11 dialog(nullptr);
    // findText gives -1 for a text not in the list, which would empty the box, so the picked texts
    // must match a candidate exactly, decimal comma included.
    dialog.cboXMIN().setCurrentIndex(dialog.cboXMIN().findText(QStringLiteral("1,5")));
    dialog.cboXDIFF().setCurrentIndex(dialog.cboXDIFF().findText(QStringLiteral("2,5")));
    dialog.cmdOK().click();
    EXPECT_EQ(stored(11, "XMIN"), 1.5);
    EXPECT_EQ(stored(11, "XMAX"), 4);
}

TEST_F(AxisDialogTest, SpanOutsideTheListLeavesItsBoxEmptyAndTheMaximumAtTheMinimum)
{
    storeRanges(11, 0, 3.7f, 0, 3);
    frmKONTEXT11 dialog(nullptr);
    // 3.7 - 0 matches no candidate span, so nothing is selected. OK then adds nothing to the
    // minimum and stores 0 as XMAX, while the y span of 3 is in the list and survives.
    EXPECT_EQ(dialog.cboXDIFF().currentIndex(), -1);
    dialog.cmdOK().click();
    EXPECT_EQ(stored(11, "XMAX"), 0);
    EXPECT_EQ(stored(11, "YMAX"), 3);
}

TEST_F(AxisDialogTest, MissingRowSelectsZeroMinimaAndNoSpans)
{
    frmKONTEXT11 dialog(nullptr);
    EXPECT_EQ(shownRanges(dialog), (QStringList{"0", "", "0", ""}));
}

TEST_F(AxisDialogTest, CancelCloseBoxEnterAndEscChangeNothing)
{
    storeRanges(11, 0.5f, 3, 0, 3);
    frmKONTEXT11 dialog(nullptr);
    dialog.show();
    // A changed box comes first, so that storing by mistake would show in XMIN.
    dialog.cboXMIN().setCurrentIndex(0);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Neither key may close the dialog: Enter does not act as OK, nor Esc as Cancel.
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    // The first dialog is closed by now, so Cancel is tried on a second one.
    frmKONTEXT11 again(nullptr);
    again.cmdABBRECHEN().click();
    EXPECT_EQ(stored(11, "XMIN"), 0.5);
    EXPECT_EQ(stored(11, "MX"), 7);
    EXPECT_TRUE(page.redrawn.empty());
}

TEST_F(AxisDialogTest, CreepDialogStoresItsFixedLoadRangeAndRedrawsFigure12Only)
{
    storeRanges(12, 0, 0.5f, -0.45f, 0.05f);
    frmKONTEXT12 dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Kriechmaß"));
    EXPECT_FALSE(dialog.cboXMIN().isEnabled());
    EXPECT_FALSE(dialog.cboXDIFF().isEnabled());
    // The y span crosses zero: 0.05 - (-0.45) gives 0,5.
    EXPECT_EQ(shownRanges(dialog), (QStringList{"0", "0,5", "-0,45", "0,5"}));
    EXPECT_EQ(dialog.cboYMIN().count(), 56);
    EXPECT_EQ(dialog.cboYDIFF().count(), 32);
    dialog.cmdOK().click();
    EXPECT_EQ(stored(12, "XMAX"), 0.5);
    // -0.45 and 0.05 have no exact binary form and need a tolerance; 0.5 has one and is compared
    // exactly.
    EXPECT_NEAR(*stored(12, "YMIN"), -0.45, 1e-6);
    EXPECT_NEAR(*stored(12, "YMAX"), 0.05, 1e-6);
    EXPECT_EQ(page.redrawn, std::vector<int>{12});
}

} // namespace

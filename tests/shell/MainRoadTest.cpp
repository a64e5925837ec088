/*
 * Takes one plate test through the whole program by simulated keys and clicks, from an empty input
 * form to a saved project. The key helpers send to whatever widget holds the focus, so the code
 * sets the focus before it types. Each stage needs the one before: storing closes the form, the
 * evaluation opens the page that is printed, and saving comes before quitting. The results are
 * then read back from the printed PDF and from the project database, not from the window.
 */
#include "EvaluateFixture.h"

#include "loadtest/mdiEINGABE.h"
#include "platform/FlexGrid.h"
#include "support/PdfPrinter.h"
#include "support/ProgramOutput.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using platform::PrintChoice;

// Looks up the focus widget anew for every character, so an editor that opens on the first key
// receives the rest. Characters must be in Latin-1; toLatin1() turns others into 0.
void typeKeys(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Replaces a box's text as a user does: everything selected, then typed over.
void typeInto(QLineEdit& box, const QString& text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    typeKeys(text);
}

// The readings typed cell by cell: date (first reading only), time, load (a stage's first
// reading only), the gauge; the arrow keys move, Enter commits a cell and, on the gauge, opens
// the next reading.
void typeReadings(mdiEINGABE& form)
{
    form.SSTab().setCurrentIndex(1);
    platform::FlexGrid& grid = form.msgFLX(0);
    grid.setFocus();
    grid.setRow(1);
    grid.setCol(1);
    for (std::size_t i = 0; i < plateTestReadings.size(); ++i) {
        const PlateReading& reading = plateTestReadings[i];
        // The readings hold a decimal point but are typed with a comma: "0.08" becomes "0,08".
        const QString load = QString::fromLatin1(reading.load).replace(u'.', u',');
        // The five entries stand for columns 1 to 5. An empty one is stepped over untouched, as
        // the fourth is on every row.
        const QStringList cells{i == 0 ? QStringLiteral("12.03.03") : QString(), QString::fromLatin1(reading.time),
                                load, QString(), QString::number(reading.s1)};
        for (int c = 0; c < cells.size(); ++c) {
            if (!cells[c].isEmpty()) {
                typeKeys(cells[c]);
                press(Qt::Key_Return);
            }
            // Five cells need four moves, so the cursor ends on the gauge.
            if (c + 1 < cells.size())
                press(Qt::Key_Right);
        }
        // This is a second Enter, after the one that committed the gauge. The last reading gets
        // none, so no further row is begun.
        if (i + 1 < plateTestReadings.size())
            press(Qt::Key_Return);
    }
}

using MainRoad = EvaluateCommands;

// Start, New, type a test, store it, Calculate First, print the page into a PDF file, close the
// page, Save, Quit: the project database holds the record with its results.
TEST_F(MainRoad, ATypedTestIsEvaluatedPrintedAndSavedIntoTheProject)
{
    ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuNEU"));
    mdiEINGABE* form = main().inputForm();
    ASSERT_NE(form, nullptr);
    form->txtKEN().setFocus();
    typeKeys(QStringLiteral("PLATTE1"));
    QTest::mouseClick(&form->optM1(), Qt::LeftButton);
    typeInto(form->txtA1A2(), QStringLiteral("2"));
    typeInto(form->txtQEV11(), QStringLiteral("0,1"));
    typeInto(form->txtQEV12(), QStringLiteral("0,2"));
    typeInto(form->txtQEV21(), QStringLiteral("0,1"));
    typeInto(form->txtQEV22(), QStringLiteral("0,2"));
    typeReadings(*form);
    clickPanel(8);
    // The form is gone once the test is stored, so the form pointer must not be used from here on.
    ASSERT_EQ(main().inputForm(), nullptr) << "stored";

    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    ASSERT_NE(singlePage(), nullptr);
    EXPECT_TRUE(singlePage()->isVisible());

    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("PLATTE1.pdf"));
    printToPdf(platform::currentPrinter(), printed);
    dialogs.expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1}, {PrintChoice::Range::AllPages, 1, 1});
    clickPanel(11);
    // The printer is shared by the tests and the folder is deleted when this one ends, so the file
    // name must not stay set.
    platform::currentPrinter().setOutputFileName(QString());
    const QString text = programOutput(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("PLATTE1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("45,0"))) << "Ev1";
    EXPECT_TRUE(text.contains(QLatin1String("225,0"))) << "Ev2";

    clickPanel(15);
    ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuSPEICHERN"));
    ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuBEENDEN"));
    EXPECT_TRUE(main().hasEnded());
    EXPECT_TRUE(dialogs.shown().empty());

    const QString project = files.projectDatabase();
    // The columns are joined with "|", so one string checks both ID and AKT.
    EXPECT_EQ(firstValue(project, QStringLiteral("SELECT [ID]||'|'||[AKT] FROM [E1] WHERE [KEN]='PLATTE1'")),
              QStringLiteral("1|1"));
    EXPECT_EQ(rowCount(project, QStringLiteral("SELECT * FROM [E2] WHERE [ID]=1")), 15);
    // The page prints "45,0" with a comma, while the database gives the same figure as "45.0".
    EXPECT_EQ(firstValue(project, QStringLiteral("SELECT [BONEU]||'|'||ROUND([EV1],2)||'|'||ROUND([EV2],2) FROM [A1]")),
              QStringLiteral("0|45.0|225.0"));
    EXPECT_EQ(rowCount(project, QStringLiteral("SELECT * FROM [A2] WHERE [ID]=1")), 7);
    EXPECT_EQ(rowCount(project, QStringLiteral("SELECT * FROM [G0] WHERE [ID]=1 AND [IDOBJEKT] IN (11,12)")), 2);
}

} // namespace

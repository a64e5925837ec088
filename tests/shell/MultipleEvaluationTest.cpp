/*
 * Checks the evaluation of several records at once: what the menu offers for a selection, the
 * comment box, the progress bar, the page that appears and the rows written to the database. A
 * test selects records, asks for the offered entries, queues the answer to the comment box and
 * then chooses the command. The queueing must come first, because the box is answered while the
 * command runs. Asking for the entries is a step of its own, since the general record with ID 0 is
 * there only after it.
 */
#include "PageSituationFixture.h"

#include "pages/multiple/mdiMSEITE1.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/frmANZEIGEN.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CommandEventPump.h"
#include "support/LocaleScope.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

// Whether the multiple-evaluation page was on the screen when the progress bar first went.
class PageAtBarsEnd : public QObject {
public:
    // The filter sits on the bar alone. QObject's destructor removes it, so an instance may end
    // before the window does.
    PageAtBarsEnd(frmMAIN& window) : bar_(&window.startPage()->pgbBERECHNEN()) { bar_->installEventFilter(this); }
    std::optional<bool> pageShown;

protected:
    // Takes the reading once: pageShown stays empty until the first hide, and later hides leave it
    // as it is. A page that does not exist yet counts as not shown. Returning false lets the bar
    // handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The first time the bar itself is hidden, not a window around it.
        if (event->type() == QEvent::Hide && bar_->isHidden() && !pageShown) {
            const auto* page = bar_->window()->findChild<QWidget*>(QStringLiteral("mdiMSEITE1"));
            pageShown = page && page->isVisible();
        }
        return false;
    }

private:
    QProgressBar* bar_;
};

class MultipleEvaluation : public PageSituation {
protected:
    // Joins the rows in the fixed order E1, A1, M1, G0, and the expected lists must follow it. A
    // row starts with its table's name, as in "A1|0|Wahr", so a missing row shows at once which
    // table lacks it.
    QStringList multipleRecordRows()
    {
        return rows(QStringLiteral("SELECT 'E1',[ID],[KEN],[KOM] FROM [E1] WHERE [ID]=0"))
            + rows(QStringLiteral("SELECT 'A1',[ID],[BONEU] FROM [A1] WHERE [ID]=0"))
            + rows(QStringLiteral("SELECT 'M1',[IDM],[KOM] FROM [M1]"))
            + rows(QStringLiteral("SELECT 'G0',[ID],[IDOBJEKT] FROM [G0] WHERE [ID]=0 ORDER BY [IDOBJEKT]"));
    }
    // The cast is unchecked, so the page must be open when this is called.
    QStringList pageRecords() { return static_cast<mdiMSEITE1*>(multiplePage())->identifiers(); }
};

TEST_F(MultipleEvaluation, AsksForTheCommentOnceAndShowsThePageOfTheChosenRecords)
{
    select({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(offeredEntries(), QStringList({QStringLiteral("mnuMBERECHNEN")}));
    EXPECT_EQ(multipleRecordRows(), QStringList({"E1|0|M|Mehrfachauswertung", "A1|0|Wahr"}));
    // Cleared here so that the check after the command shows that the evaluation itself marks the
    // project as changed.
    main().project().setChanged(false);

    // Both observers must exist before the command starts, because the bar comes and goes within
    // it.
    ProgressLog progress(main(), files);
    const PageAtBarsEnd atBarsEnd(main());
    dialogs.expectInput(commentPrompt, commentTitle, QStringLiteral("Vergleich"));
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    EXPECT_TRUE(dialogs.allAnswered());
    // The bar completes and goes before the page appears.
    EXPECT_EQ(progress.entries,
              QStringList({"shown", "40", "50", "70", "85", "95", "100", "pause 1500", "0", "hidden"}));
    // An empty optional would mean that the bar was never hidden, so the comparison with false
    // checks that too.
    EXPECT_EQ(atBarsEnd.pageShown, std::optional<bool>(false));
    ASSERT_NE(multiplePage(), nullptr);
    EXPECT_TRUE(multiplePage()->isVisible());
    EXPECT_EQ(activePage(), multiplePage());
    EXPECT_EQ(pageRecords(), QStringList({"A", "B"}));
    EXPECT_EQ(multipleRecordRows(),
              QStringList({"E1|0|M|Mehrfachauswertung", "A1|0|Falsch", "M1|1|Vergleich", "G0|0|110", "G0|0|120"}));
    EXPECT_TRUE(pagePanelsShown());
    EXPECT_FALSE(fileMenuEnabled());
    EXPECT_FALSE(extrasMenuEnabled());
    EXPECT_TRUE(main().project().changed());

    // Again while the page is open: the same entry, no box, the page as it was.
    QWidget* page = multiplePage();
    EXPECT_EQ(offeredEntries(), QStringList({QStringLiteral("mnuMBERECHNEN")}));
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    EXPECT_EQ(multiplePage(), page);
    // The one box counted is the comment box of the first run. The second run added none.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(rows(QStringLiteral("SELECT [KOM] FROM [M1]")), QStringList({"Vergleich"}));
}

// The page's build lets events run after each figure, with the page already in its hidden
// frame. A close of that frame arriving there (Ctrl+F4, its window menu) is refused: the page
// is built whole and shown.
TEST_F(MultipleEvaluation, APageClosedWhileItIsBuiltStaysAndIsShown)
{
    makeBothActive();
    dialogs.expectInput(commentPrompt, commentTitle, QStringLiteral("Vergleich"));
    // The page does not exist yet at this point, so a function is passed that looks it up at the
    // time of an attempt.
    const ClosingInsideEventPumps closing([this] { return multiplePage(); });

    ASSERT_TRUE(choose("mnuMBERECHNEN"));

    // Without at least one attempt the checks below would pass without having tested a close.
    EXPECT_GT(closing.attempts(), 0);
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_NE(multiplePage(), nullptr);
    EXPECT_TRUE(multiplePage()->isVisible());
    EXPECT_EQ(activePage(), multiplePage());
    EXPECT_TRUE(pagePanelsShown());
}

TEST_F(MultipleEvaluation, CancelledCommentBoxGivesAnEmptyComment)
{
    select({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(offeredEntries(), QStringList({QStringLiteral("mnuMBERECHNEN")}));
    dialogs.expectInput(commentPrompt, commentTitle, QString());
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    EXPECT_TRUE(dialogs.allAnswered());
    // COALESCE makes a missing comment and an empty one read alike, so the row is "1|" in both
    // cases.
    EXPECT_EQ(rows(QStringLiteral("SELECT [IDM],COALESCE([KOM],'') FROM [M1]")), QStringList({"1|"}));
    EXPECT_NE(multiplePage(), nullptr);
}

TEST_F(MultipleEvaluation, ALaterSelectionStartsANewMultipleEvaluationWithTheStoredFigureSettings)
{
    addEvaluatedTest(3, QStringLiteral("C"));
    select({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ASSERT_EQ(offeredEntries(), QStringList({QStringLiteral("mnuMBERECHNEN")}));
    dialogs.expectInput(commentPrompt, commentTitle, QStringLiteral("Drei"));
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    ASSERT_EQ(pageRecords(), QStringList({"A", "B", "C"}));
    // Closes the page, so that the next choice has to build a new one and ask for a comment again.
    clickPanel(15);
    ASSERT_EQ(multiplePage(), nullptr);

    select({QStringLiteral("A"), QStringLiteral("C")});
    // The new selection has removed the E1 and M1 rows of the first evaluation. The A1 row and the
    // two G0 rows, 110 and 120, remain and carry the settings over.
    EXPECT_EQ(multipleRecordRows(), QStringList({"A1|0|Falsch", "G0|0|110", "G0|0|120"}));
    EXPECT_EQ(offeredEntries(), QStringList({QStringLiteral("mnuMBERECHNEN")}));
    // Between this check and the one before it the entries were merely asked for, and that alone
    // brought the E1 row back.
    EXPECT_EQ(multipleRecordRows(), QStringList({"E1|0|M|Mehrfachauswertung", "A1|0|Falsch", "G0|0|110", "G0|0|120"}));
    dialogs.expectInput(commentPrompt, commentTitle, QStringLiteral("Zwei"));
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(pageRecords(), QStringList({"A", "C"}));
    // M1 again holds a single row with number 1, now with the new comment; "Drei" is gone.
    EXPECT_EQ(multipleRecordRows(),
              QStringList({"E1|0|M|Mehrfachauswertung", "A1|0|Falsch", "M1|1|Zwei", "G0|0|110", "G0|0|120"}));
}

// The user's locale is English from before the program starts.
class MultipleEvaluationInEnglish : public MultipleEvaluation {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown, so the locale holds
    // for the whole life of a test.
    const LocaleScope english{platform::UserLocale::english()};
};

TEST_F(MultipleEvaluationInEnglish, TheCommentBoxAndThePageChoiceSpeakEnglish)
{
    select({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(offeredEntries(), QStringList({QStringLiteral("mnuMBERECHNEN")}));
    dialogs.expectInput(QStringLiteral("Comment: "), QStringLiteral("Mulitple Calculation"), QStringLiteral("Both"));
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(rows(QStringLiteral("SELECT [KOM] FROM [M1]")), QStringList({"Both"}));

    QTest::keyClick(activePage(), Qt::Key_S, Qt::ControlModifier);
    frmANZEIGEN* dialog = pageChoice();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Show"));
    EXPECT_EQ(dialog->lblSEITEN(0).text(), QStringLiteral("Available Pages:"));
    // The single-test page was not opened here, so the count is 1 and the box is preset to that
    // page.
    EXPECT_EQ(dialog->lblSEITEN(1).text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->lblSEITE().text(), QStringLiteral("Show Page Nr.: "));
    EXPECT_EQ(dialog->txtSEITE().text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->cmdOK().text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->cmdABBRECHEN().text(), QStringLiteral("Cancel"));
}

} // namespace

/*
 * Tests the dialog that brings a result page up by its number. The fixture opens the single-test
 * page and then the multiple-evaluation page, so tests start with page 2 active. They open the
 * dialog, type or click, and compare pageStates() with the state expected. Closed dialogs and
 * pages are deleted later through the event queue, so the tests deliver those deletions themselves
 * before they look at what is left.
 */
#include "PageSituationFixture.h"

#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/frmANZEIGEN.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The page must sit directly in a sub-window; the result of the cast is not checked.
QMdiSubWindow& frameOf(QWidget* page) { return *qobject_cast<QMdiSubWindow*>(page->parentWidget()); }

class PageChoice : public PageSituation {
protected:
    void SetUp() override
    {
        // The order matters: the page shown last is the active one, and the tests rely on that
        // being the multiple-evaluation page.
        PageSituation::SetUp();
        showSinglePage();
        showMultiplePage();
    }

    // Ctrl+S on the active page, as a user opens the dialog there.
    frmANZEIGEN& openFromActivePage()
    {
        // The key goes to the active page, so that page decides the number the dialog is preset
        // to. ASSERT needs a void function, hence the EXPECT below.
        QTest::keyClick(activePage(), Qt::Key_S, Qt::ControlModifier);
        frmANZEIGEN* dialog = pageChoice();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    // Types into the box, replacing the selected number, and confirms with Enter.
    void typeAndConfirm(frmANZEIGEN& dialog, const QString& typed)
    {
        // An empty text stands for an emptied box. Typing no characters would leave the preset
        // number in place, so Delete removes the selection instead.
        if (typed.isEmpty())
            QTest::keyClick(&dialog.txtSEITE(), Qt::Key_Delete);
        else
            QTest::keyClicks(&dialog.txtSEITE(), typed);
        QTest::keyClick(&dialog.txtSEITE(), Qt::Key_Return);
        // Carries out the deletion of a closed dialog now. The reference passed in must not be
        // used after a confirmation that closed it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Which pages are shown, the active one marked with "*".
    QStringList pageStates()
    {
        // Gives one string per page, single first, for example "mdiSEITE1 shown maximised *". Both
        // pages must be open. A hidden frame is reported as hidden and nothing more about its
        // size, so the expected text does not depend on the state it was hidden in.
        QStringList states;
        for (QWidget* page : {singlePage(), multiplePage()}) {
            QMdiSubWindow& frame = frameOf(page);
            QString state =
                page->objectName() + (frame.isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown"));
            if (!frame.isHidden() && frame.isMaximized())
                state += QStringLiteral(" maximised");
            if (activePage() == page)
                state += QStringLiteral(" *");
            states << state;
        }
        return states;
    }
};

// In both end states one page is shown and the other hidden: bringing a page up hides its
// neighbour.
const QStringList singleChosen{QStringLiteral("mdiSEITE1 shown maximised *"), QStringLiteral("mdiMSEITE1 hidden")};
const QStringList multipleChosen{QStringLiteral("mdiSEITE1 hidden"), QStringLiteral("mdiMSEITE1 shown maximised *")};

TEST_F(PageChoice, FromEachPageShowsItsNumberAndTheCountAndBringsUpTheChosenPage)
{
    frmANZEIGEN& fromMultiple = openFromActivePage();
    EXPECT_EQ(fromMultiple.windowTitle(), QStringLiteral("Anzeigen"));
    EXPECT_EQ(fromMultiple.lblSEITEN(1).text(), QStringLiteral("2"));
    EXPECT_EQ(fromMultiple.txtSEITE().text(), QStringLiteral("2"));
    // The whole number is selected, which is why typing replaces it rather than adding to it.
    EXPECT_EQ(fromMultiple.txtSEITE().selectedText(), QStringLiteral("2"));
    // Near the screen's lower right corner.
    const QRect screen = fromMultiple.screen()->geometry();
    // The dialog ends half its width from the right edge and one height from the bottom. On a 1920
    // by 1080 screen a dialog of 300 by 100 has its corner at 1920 - 450 = 1470 and 1080 - 200 =
    // 880.
    EXPECT_EQ(fromMultiple.frameGeometry().topLeft(),
              QPoint(screen.width() - fromMultiple.frameGeometry().width() * 3 / 2,
                     screen.height() - fromMultiple.frameGeometry().height() * 2));
    typeAndConfirm(fromMultiple, QStringLiteral("1"));
    EXPECT_EQ(pageChoice(), nullptr);
    EXPECT_EQ(pageStates(), singleChosen);

    frmANZEIGEN& fromSingle = openFromActivePage();
    EXPECT_EQ(fromSingle.lblSEITEN(1).text(), QStringLiteral("2"));
    EXPECT_EQ(fromSingle.txtSEITE().text(), QStringLiteral("1"));
    typeAndConfirm(fromSingle, QStringLiteral("2"));
    EXPECT_EQ(pageStates(), multipleChosen);
    // The page brought up hides the page-choice panel.
    EXPECT_TRUE(main().stbMAIN().panel(10).isHidden());
}

// One input and the number the box turns it into. With two pages loaded, "9" becomes "2", while
// "0" and "x" become "1".
struct TypedCase {
    std::string name;
    QString typed;
    QString normalised;
};

class TypedPageNumber : public PageChoice, public ::testing::WithParamInterface<TypedCase> { };

// Runs the same input twice, first by leaving the box and then by Enter. The first dialog is
// cancelled, so the second starts from the same pages.
TEST_P(TypedPageNumber, IsKeptWithinTheLoadedPagesWhenLeavingTheBoxAndOnEnter)
{
    const TypedCase& c = GetParam();
    const QStringList before = pageStates();
    frmANZEIGEN& left = openFromActivePage();
    QTest::keyClicks(&left.txtSEITE(), c.typed);
    // Leaving the box, as the window system reports it when the focus goes elsewhere.
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers the event at once and does not take it over, so it can live on the stack.
    QApplication::sendEvent(&left.txtSEITE(), &leaving);
    EXPECT_EQ(left.txtSEITE().text(), c.normalised);
    QTest::mouseClick(&left.cmdABBRECHEN(), Qt::LeftButton);
    EXPECT_EQ(pageStates(), before);

    frmANZEIGEN& confirmed = openFromActivePage();
    typeAndConfirm(confirmed, c.typed);
    // Page 2 is already active, so a result of "2" leaves the pages as they were.
    EXPECT_EQ(pageStates(), c.normalised == QLatin1String("1") ? singleChosen : multipleChosen);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TypedPageNumber,
                         ::testing::Values(TypedCase{"zero", QStringLiteral("0"), QStringLiteral("1")},
                                           TypedCase{"letter", QStringLiteral("x"), QStringLiteral("1")},
                                           TypedCase{"sign", QStringLiteral("-"), QStringLiteral("1")},
                                           TypedCase{"beyond the pages", QStringLiteral("9"), QStringLiteral("2")},
                                           TypedCase{"first page", QStringLiteral("1"), QStringLiteral("1")}),
                         CaseName());

TEST_F(PageChoice, FromTheStartPageTheBoxIsEmptyAndOkShowsPageOne)
{
    QMdiSubWindow& start = frameOf(main().startPage());
    start.mdiArea()->setActiveSubWindow(&start);
    // The panel's handler is called directly, since the start page is active here and not a result
    // page that would take Ctrl+S.
    main().stbMAIN_PanelClick(10);
    frmANZEIGEN* dialog = pageChoice();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtSEITE().text(), QString());
    EXPECT_EQ(dialog->lblSEITEN(1).text(), QStringLiteral("2"));
    QTest::mouseClick(&dialog->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(pageStates(), singleChosen);
}

TEST_F(PageChoice, CancelAndEscChangeNothing)
{
    const QStringList before = pageStates();
    frmANZEIGEN& cancelled = openFromActivePage();
    // Confirmed, this "1" would bring up the other page, so unchanged states prove that it was
    // discarded.
    QTest::keyClicks(&cancelled.txtSEITE(), QStringLiteral("1"));
    QTest::mouseClick(&cancelled.cmdABBRECHEN(), Qt::LeftButton);
    EXPECT_EQ(pageChoice(), nullptr);
    EXPECT_EQ(pageStates(), before);

    frmANZEIGEN& escaped = openFromActivePage();
    QTest::keyClicks(&escaped.txtSEITE(), QStringLiteral("1"));
    QTest::keyClick(&escaped.txtSEITE(), Qt::Key_Escape);
    EXPECT_EQ(pageChoice(), nullptr);
    EXPECT_EQ(pageStates(), before);
}

TEST_F(PageChoice, OkWhileACommandRunsShowsNoOtherPage)
{
    const QStringList before = pageStates();
    frmANZEIGEN& dialog = openFromActivePage();
    QTest::keyClicks(&dialog.txtSEITE(), QStringLiteral("1"));
    // The click arrives while a command is letting events run and is dropped. The typed "1" stays
    // in the box, so the same click works once the command is over.
    deliverInsideACommandsEventPump(main().commands(), [&] { dialog.cmdOK().click(); });
    EXPECT_EQ(pageStates(), before);
    ASSERT_EQ(pageChoice(), &dialog) << "the dropped OK left the dialog open";

    dialog.cmdOK().click();
    EXPECT_EQ(pageStates(), singleChosen);
}

TEST_F(PageChoice, TheWindowBoxUnloadsTheDialogAndTheNextCallLoadsItAfresh)
{
    const QStringList before = pageStates();
    openFromActivePage().close();
    // Without this the closed dialog could still be found among the window's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main().findChildren<frmANZEIGEN*>().empty());
    EXPECT_EQ(pageStates(), before);

    openFromActivePage();
    EXPECT_EQ(main().findChildren<frmANZEIGEN*>().size(), 1);
}

TEST_F(PageChoice, ASecondCallBringsTheOpenDialogForwardWithWhatWasTyped)
{
    frmANZEIGEN& first = openFromActivePage();
    QTest::keyClicks(&first.txtSEITE(), QStringLiteral("1"));
    main().stbMAIN_PanelClick(10);
    EXPECT_EQ(pageChoice(), &first);
    EXPECT_EQ(main().findChildren<frmANZEIGEN*>().size(), 1);
    // keyClicks leaves the text unselected, so a selected "1" shows that the second call kept the
    // input and selected it again.
    EXPECT_EQ(first.txtSEITE().selectedText(), QStringLiteral("1"));
}

TEST_F(PageChoice, OkAfterThePagesWereClosedSkipsThem)
{
    frmANZEIGEN& dialog = openFromActivePage();
    main().stbMAIN_PanelClick(15);
    // Deletes the closed pages, so that OK meets a page number with no page behind it.
    // pageStates() cannot be used from here on, because it needs both pages.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(singlePage(), nullptr);
    // Windows of their own stay when the pages close.
    ASSERT_EQ(pageChoice(), &dialog);
    QTest::mouseClick(&dialog.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(pageChoice(), nullptr);
    EXPECT_EQ(main().ActiveForm(), main().startPage());
}

} // namespace

#include "EvaluateFixture.h"

#include "pages/PrintJob.h"
#include "pages/ResultPage.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"
#include "support/PdfPrinter.h"
#include "support/PdfText.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using platform::PrintChoice;
using platform::PrintRequest;

// Stands in for the multiple-evaluation page, which is not part of these commands: it is found
// by its window name and prints its name on a sheet of its own.
class StandInPage : public QWidget, public pages::ResultPage {
public:
    // The window name is what makes the program take this widget for the second page.
    StandInPage() { setObjectName(QStringLiteral("mdiMSEITE1")); }

    void DRUCKEN() override
    {
        // A job of its own gives the page its own sheet. The position is set before the text is
        // printed, and EndDoc finishes the sheet.
        pages::PrintJob job;
        job.surface().setCurrentX(20);
        job.surface().setCurrentY(20);
        job.surface().Print(QStringLiteral("Ersatzseite"));
        job.surface().EndDoc();
    }
    void KONTEXT(bool, bool, int32_t, int32_t) override { }
    void BILD(int) override { }
    // No pictures are reported, so callers have none to work on here.
    std::vector<platform::ScreenSurface*> visiblePictures() const override { return {}; }
};

class PageCommands : public EvaluateCommands {
protected:
    void SetUp() override
    {
        // The base has to run first, because the window and its project are used below.
        EvaluateCommands::SetUp();
        printToPdf(platform::currentPrinter(), pdf(QStringLiteral("seite.pdf")));
        // The evaluation command needs a stored test; its name "P1" is later looked for in the
        // PDF.
        insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    }
    // The printer outlives the test, while the folder is removed with the fixture.
    void TearDown() override { platform::currentPrinter().setOutputFileName(QString()); }

    QString pdf(const QString& name) const { return folder.filePath(name); }
    // Sorted by name, so "seite-1.pdf" comes before "seite-2.pdf" and the list can be compared as
    // a whole.
    QStringList printed() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    QMdiArea& area() { return *main().findChild<QMdiArea*>(); }

    // The stand-in loaded before the single-test page, hidden; shown and active when asked.
    StandInPage* loadStandIn()
    {
        auto* page = new StandInPage;
        // The area takes ownership through the new frame, so the page is not deleted by hand.
        area().addSubWindow(page);
        return page;
    }
    void activate(QWidget& page)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget());
        // The frame must be shown first, as the area ignores a request to activate a hidden one.
        frame->show();
        area().setActiveSubWindow(frame);
    }

    QTemporaryDir folder;
};

TEST_F(PageCommands, PrintingTheOnePageOffersItPresetAndPrintsItIntoTheFileChosen)
{
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    dialogs.expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1}, {PrintChoice::Range::AllPages, 1, 1});
    clickPanel(11);

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(printed(), QStringList{"seite.pdf"});
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("seite.pdf"))), 1);
    EXPECT_TRUE(pdfText(pdf(QStringLiteral("seite.pdf"))).contains(QLatin1String("P1")));
    // The panel is raised again once the print is over, so it does not stay pressed.
    EXPECT_EQ(main().stbMAIN().panel(11).bevel(), shell::StatusPanel::Bevel::Raised);
}

struct PrintCase {
    const char* name;
    PrintChoice choice;
    QStringList files; // each with the text it holds, "file: text"
};

class PrintedRange : public PageCommands, public ::testing::WithParamInterface<PrintCase> { };

// Both pages loaded, the second one active: the single-test page is page 1 although it was
// loaded after the other.
TEST_P(PrintedRange, GivesEachPageItsOwnFile)
{
    // Loaded first on purpose: if pages were numbered by loading order, this one would be page 1.
    StandInPage* other = loadStandIn();
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    activate(*other);
    // The preset follows the active page, here 2, while the limits cover both pages.
    dialogs.expectPrint({.minPage = 1, .maxPage = 2, .fromPage = 2, .toPage = 2}, GetParam().choice);
    clickPanel(11);

    QStringList files;
    for (const QString& file : printed()) {
        EXPECT_EQ(pdfPages(pdf(file)), 1) << file.toStdString();
        const QString text = pdfText(pdf(file));
        // Builds entries such as "seite-1.pdf: single". A file holding both texts would read
        // "othersingle" and match no expected entry, so pages printed into one file are noticed.
        files << file + QStringLiteral(": ") + (text.contains(QLatin1String("Ersatzseite")) ? "other" : "")
                + (text.contains(QLatin1String("P1")) ? "single" : "");
    }
    EXPECT_EQ(files, GetParam().files);
    // Printing both pages uses names ending in -1 and -2, but afterwards the printer must hold the
    // plain name again.
    EXPECT_EQ(platform::currentPrinter().outputFileName(), pdf(QStringLiteral("seite.pdf")))
        << "the next print goes to the file chosen";
}

// A number is added to the name when more than one page is printed. The range 2 to 5 is cut to
// page 2, a single page, so its file stays "seite.pdf".
INSTANTIATE_TEST_SUITE_P(
    TwoPages, PrintedRange,
    ::testing::Values(
        PrintCase{"all pages", {PrintChoice::Range::AllPages, 1, 2}, {"seite-1.pdf: single", "seite-2.pdf: other"}},
        PrintCase{"the second page", {PrintChoice::Range::FromTo, 2, 2}, {"seite.pdf: other"}},
        PrintCase{"both as a range", {PrintChoice::Range::FromTo, 1, 2}, {"seite-1.pdf: single", "seite-2.pdf: other"}},
        PrintCase{"a range past the pages", {PrintChoice::Range::FromTo, 2, 5}, {"seite.pdf: other"}}),
    CaseName());

TEST_F(PageCommands, CancelInThePrintDialogPrintsNothingAndSaysNothing)
{
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    dialogs.expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1}, {PrintChoice::Range::Cancelled});
    // Opens the print dialog by Ctrl+P, a second way in beside panel 11.
    pressOnPage(Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(main().stbMAIN().panel(11).bevel(), shell::StatusPanel::Bevel::Raised);
}

TEST_F(PageCommands, WithTheStartPageActiveNoPageIsPreset)
{
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    activate(*main().startPage());
    // The start page has no page number, so the preset is 0 to 0. The limits still name the one
    // loaded page, and printing all pages prints it.
    dialogs.expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 0, .toPage = 0}, {PrintChoice::Range::AllPages, 1, 1});
    clickPanel(11);

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(printed(), QStringList{"seite.pdf"});
}

// The print lets events run after each figure. A close of the page arriving there (its close
// box, Ctrl+F4) would free the page under its own print: it is refused, and the page prints
// whole and stays. With no command running, the same close closes the page.
TEST_F(PageCommands, APageClosedWhileItPrintsStaysAndPrintsWhole)
{
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    // QPointer turns null when the page is deleted, so the checks below can ask whether it still
    // exists.
    QPointer<QWidget> page = singlePage();
    dialogs.expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1}, {PrintChoice::Range::AllPages, 1, 1});
    {
        // The block ends the closing attempts before the test closes the page itself further down.
        const ClosingInsideEventPumps closing([&] { return page.data(); });
        clickPanel(11);
        // Shows that a close really arrived during the print; otherwise the page would survive for
        // no reason worth testing.
        EXPECT_GT(closing.attempts(), 0);
    }

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(main().ActiveForm(), page.data());
    ASSERT_EQ(printed(), QStringList{"seite.pdf"});
    EXPECT_TRUE(pdfText(pdf(QStringLiteral("seite.pdf"))).contains(QLatin1String("P1")));

    // The same kind of close, now with no command running, goes through. The deletion is deferred
    // and has to be delivered before the pointer is checked.
    qobject_cast<QMdiSubWindow*>(page->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}

struct CloseCase {
    const char* name;
    bool byKey; // Esc on the page, or a click on panel 15
};

class ClosingThePages : public PageCommands, public ::testing::WithParamInterface<CloseCase> { };

TEST_P(ClosingThePages, ClosesEveryPageHiddenOnesIncludedAndKeepsTheStartPage)
{
    // Never shown in this test, so it proves that closing reaches hidden pages too.
    QPointer<QWidget> hidden = loadStandIn();
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    QPointer<QWidget> page = singlePage();
    // Both menus are disabled by hand. Afterwards Extras must be enabled again and Evaluate still
    // disabled, which tells a menu that is restored from one that is not touched.
    main().menus().action(QStringLiteral("mnuEXTRAS")).setEnabled(false);
    main().menus().action(QStringLiteral("mnuAUSWERTEN")).setEnabled(false);

    if (GetParam().byKey)
        pressOnPage(Qt::Key_Escape);
    else
        clickPanel(15);

    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(hidden.isNull());
    // One window must be left before the front of the list is read, so this is an ASSERT.
    ASSERT_EQ(area().subWindowList().size(), 1);
    EXPECT_EQ(area().subWindowList().front()->widget(), main().startPage());
    EXPECT_TRUE(main().startPage()->isVisible());
    EXPECT_TRUE(area().subWindowList().front()->isMaximized()) << "the start page fills the window again";
    EXPECT_EQ(main().ActiveForm(), main().startPage());
    EXPECT_FALSE(pagePanelsShown());
    EXPECT_TRUE(main().stbMAIN().panel(10).isHidden());
    EXPECT_TRUE(fileMenuEnabled());
    EXPECT_TRUE(extrasMenuEnabled());
    EXPECT_FALSE(main().menus().action(QStringLiteral("mnuAUSWERTEN")).isEnabled()) << "Evaluate is left alone";
    EXPECT_TRUE(dialogs.shown().empty());
}

// Both ways of closing run the same checks and must leave the same state behind.
INSTANTIATE_TEST_SUITE_P(PanelOrKey, ClosingThePages,
                         ::testing::Values(CloseCase{"panel 15", false}, CloseCase{"Esc on the page", true}),
                         CaseName());

} // namespace

#include "EvaluateFixture.h"

#include "loadtest/EvaluationMessages.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"
#include "support/QStringPrinting.h"
#include "support/StoredRecord.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

namespace {

using platform::Answer;
using platform::Buttons;
using Bevel = shell::StatusPanel::Bevel;

const QStringList evaluationProgress{"5", "10", "20", "25", "30", "35", "45"};
const QStringList pageProgress{"50", "65", "80", "95"};
const QStringList pageShown{"page shown"};
const QStringList completion{"100", "pause 1500", "hidden", "0"};

class Calculate : public EvaluateCommands {
protected:
    void SetUp() override
    {
        EvaluateCommands::SetUp();
        log = std::make_unique<ProgressLog>(main(), files);
    }

    QStringList resultRows()
    {
        return rows(QStringLiteral("SELECT [ID],[BONEU],ROUND([EV1],3),ROUND([EV2],3) FROM [A1] ORDER BY [ID]"));
    }
    QStringList figureRows() { return rows(QStringLiteral("SELECT [ID],[IDOBJEKT] FROM [G0] ORDER BY [IDOBJEKT]")); }

    // Every commit on the working copy is refused, as on a full disk, until the end of the scope.
    class CommitsRefused {
    public:
        explicit CommitsRefused(Calculate& test) : connection_(test.main().project().cnnX().handle())
        {
            sqlite3_commit_hook(
                connection_, [](void*) { return 1; }, nullptr);
        }
        ~CommitsRefused() { sqlite3_commit_hook(connection_, nullptr, nullptr); }
        CommitsRefused(const CommitsRefused&) = delete;
        CommitsRefused& operator=(const CommitsRefused&) = delete;

    private:
        sqlite3* connection_;
    };

    void expectRefusedCommitBox(Answer answer)
    {
        dialogs.expectMessage(platform::ErrorTrap::boxText(QStringLiteral("VB-Error: "), platform::err::SqlRejected,
                                                           QStringLiteral("constraint failed")),
                              QStringLiteral("&Neuberechnen"), Buttons::OKCancel, answer);
    }

    // What a command may change around its page: the page panels, the menus, the changed flag
    // and the active window.
    QString situation()
    {
        QStringList parts;
        for (int panel = 10; panel <= 15; ++panel) {
            const shell::StatusPanel& shown = main().stbMAIN().panel(panel);
            parts << QStringLiteral("panel %1 %2 %3")
                         .arg(panel)
                         .arg(shown.isHidden() ? "hidden" : "shown")
                         .arg(shown.bevel() == Bevel::Raised ? "raised" : "inset");
        }
        parts << QStringLiteral("File %1").arg(fileMenuEnabled() ? "on" : "off")
              << QStringLiteral("Extras %1").arg(extrasMenuEnabled() ? "on" : "off")
              << QStringLiteral("changed %1").arg(main().project().changed() ? "yes" : "no")
              << QStringLiteral("active %1").arg(main().ActiveForm() ? main().ActiveForm()->objectName() : "none");
        return parts.join(QStringLiteral(", "));
    }

    // The rows as the engine holds them: each value's storage class and, for a number, the
    // digits that tell it from every other double.
    std::string storedExactly(const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(main().project().cnnX().handle(), sql.toUtf8().constData(), -1, &statement, nullptr);
        QStringList stored;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList values;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    values << QStringLiteral("i%1").arg(sqlite3_column_int64(statement, c));
                    break;
                case SQLITE_FLOAT:
                    values << QStringLiteral("r") + QString::number(sqlite3_column_double(statement, c), 'g', 17);
                    break;
                case SQLITE_NULL:
                    values << QStringLiteral("null");
                    break;
                default:
                    values << QStringLiteral("t") + QString::fromUtf8(sqlite3_column_text(statement, c));
                }
            }
            stored << values.join(u' ');
        }
        sqlite3_finalize(statement);
        return stored.join(u'\n').toStdString();
    }

    // The page situation of a single-test page: the page active, the page panels raised, the
    // File menu disabled and the project changed.
    void expectPageShown()
    {
        ASSERT_NE(singlePage(), nullptr);
        EXPECT_TRUE(singlePage()->isVisible());
        EXPECT_EQ(main().ActiveForm(), singlePage());
        EXPECT_TRUE(pagePanelsShown());
        for (int panel = 10; panel <= 15; ++panel)
            EXPECT_EQ(main().stbMAIN().panel(panel).bevel(), Bevel::Raised) << "panel " << panel;
        EXPECT_FALSE(fileMenuEnabled());
        EXPECT_TRUE(extrasMenuEnabled());
        EXPECT_TRUE(main().menus().action(QStringLiteral("mnuAUSWERTEN")).isEnabled());
        EXPECT_TRUE(main().project().changed());
        EXPECT_FALSE(main().progressVisible());
        EXPECT_EQ(main().progressValue(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    std::unique_ptr<ProgressLog> log;
};

TEST_F(Calculate, FirstEvaluatesShowsThePageAndMarksTheResultsValid)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    main().project().setChanged(false);

    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));

    expectPageShown();
    EXPECT_FALSE(main().stbMAIN().panel(10).isHidden()) << "the panels come after the page";
    EXPECT_EQ(resultRows(), QStringList{"1|Falsch|45|225"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM [A2] WHERE [ID]=1")), QStringList{"7"});
    EXPECT_EQ(figureRows(), (QStringList{"1|11", "1|12"})) << "a page built on new results stores its axes";
    EXPECT_EQ(log->entries.join(u','),
              (QStringList{"shown"} + evaluationProgress + pageProgress + pageShown + completion).join(u','));
    EXPECT_EQ(offeredEntries(), (QStringList{"mnuBERECHNEN", "mnuNEUBERECHNEN"}));
}

// What Calculate First stores, value for value as the engine keeps it: a faster road must store
// the same.
TEST_F(Calculate, FirstStoresTheResultsExactly)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    addResults(1, false);

    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));

    EXPECT_EQ(storedExactly(QStringLiteral("SELECT [ID],[BONEU],[EV1],[KS1],[EV2],[KS2],[EV21],[KMAX] FROM [A1]")),
              "i1 i0 i45 i200 r224.99993896484375 r999.999755859375 r4.9999985694885254 i0");
    EXPECT_EQ(storedExactly(QStringLiteral("SELECT [ID],[I1],[LST],[NRBE],[Q],[S],[KM] FROM [A2] ORDER BY [ID],[I1]")),
              "i1 i0 i0 i0 r0.0099999997764825821 i0 i0\n"
              "i1 i1 i1 i0 r0.10000000149011612 r0.5 r0.14999999105930328\n"
              "i1 i2 i2 i0 r0.20000000298023224 i1 r0.099999964237213135\n"
              "i1 i3 i3 i1 r0.10000000149011612 r0.89999997615814209 r-0.0099999904632568359\n"
              "i1 i4 i4 i1 r0.0099999997764825821 r0.60000002384185791 r-0.019999980926513672\n"
              "i1 i5 i5 i2 r0.10000000149011612 r0.69999998807907104 r0.0099999904632568359\n"
              "i1 i6 i6 i2 r0.20000000298023224 r0.80000001192092896 r0.010000050067901611");
}

// Calculate First stores what it wrote in one commit: a commit the engine refuses, as on a full
// disk, is reported, and the file keeps the results it held before.
TEST_F(Calculate, FirstWhoseCommitIsRefusedSaysSoAndKeepsTheEarlierResults)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    addResults(1, false);
    const QStringList before = resultRows();
    expectRefusedCommitBox(Answer::OK);

    {
        const CommitsRefused refused(*this);
        ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    }

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(main().project().cnnX().inTransaction());
    EXPECT_EQ(resultRows(), before);
}

struct RefusedCase {
    const char* name;
    bool pageOpen; // the page of an earlier Calculate First is on the screen
    Answer answer; // to the box that reports the refused commit
    bool barShown; // afterwards: Cancel leaves the bar as it stands
};

class FirstCommitRefused : public Calculate, public ::testing::WithParamInterface<RefusedCase> { };

// A page shows only what the file holds: the page built on the refused results goes unseen, and
// a page shown before stays as it was. The panels, the menus and the changed flag stay as they were.
TEST_P(FirstCommitRefused, LeavesNoPageWithTheUnstoredResults)
{
    const RefusedCase& c = GetParam();
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    addResults(1, false);
    main().project().cnnX().Execute(QStringLiteral("UPDATE [A1] SET [EV1]=30,[EV2]=90"));
    if (c.pageOpen) {
        ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    }
    main().project().setChanged(false);
    QWidget* const openPage = singlePage();
    const QStringList stored = resultRows();
    const QString before = situation();
    QPointer<QWidget> built;
    QObject::connect(&main().startPage()->pgbBERECHNEN(), &QProgressBar::valueChanged, log.get(), [&](int value) {
        if (value == 95)
            built = singlePage();
    });
    expectRefusedCommitBox(c.answer);

    {
        const CommitsRefused refused(*this);
        ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(resultRows(), stored);
    EXPECT_TRUE(built.isNull()) << "the page built on the refused results is gone";
    EXPECT_EQ(singlePage(), openPage);
    if (auto* page = qobject_cast<mdiSEITE1*>(singlePage())) {
        EXPECT_TRUE(page->isVisible());
        const auto rounded = [](float value) { return QString::number(std::round(value * 1000) / 1000); };
        EXPECT_EQ(QStringList{rounded(page->values().EV1)}, rows(QStringLiteral("SELECT ROUND([EV1],3) FROM [A1]")));
        EXPECT_EQ(QStringList{rounded(page->values().EV2)}, rows(QStringLiteral("SELECT ROUND([EV2],3) FROM [A1]")));
    }
    EXPECT_EQ(situation(), before);
    EXPECT_EQ(main().progressVisible(), c.barShown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstCommitRefused,
                         ::testing::Values(RefusedCase{"no page ok", false, Answer::OK, false},
                                           RefusedCase{"no page cancel", false, Answer::Cancel, true},
                                           RefusedCase{"page open ok", true, Answer::OK, false}),
                         CaseName());

TEST_F(Calculate, FirstWhoseEvaluationStopsLeavesTheResultsOutdatedAndNoPage)
{
    TestRecord record = plateTest(1, QStringLiteral("P1"));
    record.readings.erase(record.readings.begin() + 4); // the stage to 0.1 has one reading left
    insertTestRecord(main().project().cnnX(), record);
    addResults(1, false);
    main().project().cnnX().Execute(QStringLiteral("UPDATE [A1] SET [EV1]=30,[EV2]=90"));
    main().project().setChanged(false);
    dialogs.expectMessage(loadtest::tooFewReadingsMessage(1, true), loadtest::evaluationTitle(), Buttons::OKOnly,
                          Answer::OK);

    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(singlePage(), nullptr);
    EXPECT_EQ(resultRows(), QStringList{"1|Wahr|NULL|NULL"}) << "the old results are gone";
    EXPECT_FALSE(pagePanelsShown());
    EXPECT_TRUE(main().stbMAIN().panel(10).isHidden());
    EXPECT_TRUE(fileMenuEnabled());
    EXPECT_FALSE(main().project().changed());
    EXPECT_FALSE(main().progressVisible());
    EXPECT_TRUE(files.pauses.empty());
    EXPECT_EQ(log->entries.join(u','), QStringLiteral("shown,5,10,20,hidden"))
        << "the bar keeps the value it stopped at";
    EXPECT_EQ(offeredEntries(), QStringList{"mnuNEUBERECHNEN"});
}

TEST_F(Calculate, ShowsTheStoredResultsWithoutEvaluating)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    addResults(1, false);
    main().project().cnnX().Execute(QStringLiteral("UPDATE [A1] SET [EV1]=30,[EV2]=90"));
    main().project().setChanged(false);

    ASSERT_TRUE(choose("mnuBERECHNEN"));

    expectPageShown();
    auto* page = qobject_cast<mdiSEITE1*>(singlePage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->values().EV1, 30);
    EXPECT_EQ(page->values().EV2, 90);
    EXPECT_EQ(resultRows(), QStringList{"1|Falsch|30|90"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM [A2]")), QStringList{"0"}) << "nothing was evaluated";
    EXPECT_EQ(log->entries.join(u','), (QStringList{"shown"} + pageProgress + pageShown + completion).join(u','));
}

TEST_F(Calculate, AnOpenPageIsShownAsItIsAndNotBuiltAgain)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    QWidget* page = singlePage();
    main().project().setChanged(false);
    log->entries.clear();

    ASSERT_TRUE(choose("mnuBERECHNEN"));
    EXPECT_EQ(singlePage(), page);
    expectPageShown();
    EXPECT_EQ(log->entries.join(u','), (QStringList{"shown"} + completion).join(u','));

    // Calculate First evaluates again, and the page stays as it was.
    main().project().cnnX().Execute(QStringLiteral("UPDATE [A1] SET [EV1]=1"));
    log->entries.clear();
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    EXPECT_EQ(singlePage(), page);
    expectPageShown();
    EXPECT_EQ(resultRows(), QStringList{"1|Falsch|45|225"});
    EXPECT_EQ(log->entries.join(u','), (QStringList{"shown"} + evaluationProgress + completion).join(u','));
}

// The File menu stays enabled while Calculate First runs: a command started from it meanwhile,
// or from a key on the page, is dropped.
TEST_F(Calculate, CommandsArrivingWhileTheFirstCalculationRunsAreDropped)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    bool fileMenuEnabledMeanwhile = false;
    QObject::connect(&main().startPage()->pgbBERECHNEN(), &QProgressBar::valueChanged, log.get(), [&](int value) {
        if (value != 80)
            return;
        fileMenuEnabledMeanwhile = fileMenuEnabled();
        main().menus().action(QStringLiteral("mnuNEU")).trigger();
        main().stbMAIN_PanelClick(15);
    });

    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));

    EXPECT_TRUE(fileMenuEnabledMeanwhile);
    EXPECT_EQ(main().inputForm(), nullptr);
    expectPageShown();
}

struct BuildCase {
    const char* name;
    const char* entry;
    bool resultsValid; // Calculate needs them; Calculate First makes them
};

class PageClosedWhileBuilt : public Calculate, public ::testing::WithParamInterface<BuildCase> { };

// The build and the showing of the page let events run. A close of the page arriving there (its
// close box, Ctrl+F4) is refused: the command works on to the page it shows.
TEST_P(PageClosedWhileBuilt, StaysAndIsShown)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    if (GetParam().resultsValid)
        addResults(1, false);
    const ClosingInsideEventPumps closing([this] { return singlePage(); });

    ASSERT_TRUE(choose(GetParam().entry));

    EXPECT_GT(closing.attempts(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
    expectPageShown();
}

INSTANTIATE_TEST_SUITE_P(Commands, PageClosedWhileBuilt,
                         ::testing::Values(BuildCase{"calculate first", "mnuNEUBERECHNEN", false},
                                           BuildCase{"calculate", "mnuBERECHNEN", true}),
                         CaseName());

// A failure shows the command's box titled with its entry; Cancel leaves the command where it
// failed, the bar still shown, until the next Calculate hides it.
TEST_F(Calculate, CancelInAnErrorBoxLeavesTheCommandWhereItFailed)
{
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    main().project().cnnX().Execute(QStringLiteral("DROP TABLE [A1]"));
    const QString failure =
        errorBox([&] { platform::Recordset(QStringLiteral("SELECT [ID] FROM [A1]"), main().project().cnnX()); });
    dialogs.expectMessage(failure, QStringLiteral("&Auswerten"), Buttons::OKCancel, Answer::OK)
        .expectMessage(failure, QStringLiteral("&Neuberechnen"), Buttons::OKCancel, Answer::Cancel);

    ASSERT_TRUE(choose("mnuNEUBERECHNEN")) << "OK in the menu's box goes on to offer Calculate First";

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(singlePage(), nullptr);
    EXPECT_TRUE(main().progressVisible());
    EXPECT_TRUE(fileMenuEnabled());
    EXPECT_FALSE(pagePanelsShown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

class CancelledAfterTheBarStarted;

struct CancelledCase {
    const char* name;
    void (frmMAIN::*command)();
    const char* title;
    // Makes a step of the command fail while the bar is shown; returns the box that gives.
    QString (CancelledAfterTheBarStarted::*fail)();
};

class CancelledAfterTheBarStarted : public Calculate, public ::testing::WithParamInterface<CancelledCase> {
public:
    CancelledAfterTheBarStarted() : window(useUnmeasurableWindow()) { }

    // The working copy refuses to mark the new results valid, once the page is built.
    QString resultsRefused()
    {
        insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
        addResults(1, true);
        main().project().cnnX().Execute(
            QStringLiteral("CREATE TRIGGER refused BEFORE UPDATE ON [A1] WHEN NEW.[BONEU]=0 "
                           "BEGIN SELECT RAISE(ABORT,'refused'); END"));
        return errorBox([&] { main().project().cnnX().Execute(QStringLiteral("UPDATE [A1] SET [BONEU]=false")); });
    }

    // The single-test page cannot take the size of the main window's client area.
    QString pageUnplaceable()
    {
        insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
        addResults(1, false);
        window.measurable = false;
        return UnmeasurableWindow::failure();
    }

    // The multiple-evaluation page of no records has nothing to show; its new header row asks
    // for the comment first.
    QString noRecords()
    {
        dialogs.expectInput(QStringLiteral("Kommentar: "), QStringLiteral("Mehrfachauswertung"), QString());
        return errorBox([] { throw platform::RuntimeError(platform::err::SubscriptOutOfRange); });
    }

    UnmeasurableWindow& window;
};

// The bar stops at whatever value the failure met and stays there, shown, until the next
// Calculate command takes it over; only the pointer is given back.
TEST_P(CancelledAfterTheBarStarted, LeavesTheBarShownAtItsValue)
{
    const CancelledCase& c = GetParam();
    const QString failure = (this->*c.fail)();
    dialogs.expectMessage(failure, QString::fromLatin1(c.title), Buttons::OKCancel, Answer::Cancel);
    (main().*c.command)();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(main().progressVisible());
    const QStringList values = log->entries.filter(QRegularExpression(QStringLiteral("^\\d+$")));
    EXPECT_EQ(QString::number(main().progressValue()), values.isEmpty() ? QStringLiteral("0") : values.last());
    EXPECT_EQ(log->entries.filter(QStringLiteral("hidden")), QStringList());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Commands, CancelledAfterTheBarStarted,
                         ::testing::Values(CancelledCase{"calculate first", &frmMAIN::mnuNEUBERECHNEN_Click,
                                                         "&Neuberechnen", &CancelledAfterTheBarStarted::resultsRefused},
                                           CancelledCase{"calculate", &frmMAIN::mnuBERECHNEN_Click, "&Berechnen",
                                                         &CancelledAfterTheBarStarted::pageUnplaceable},
                                           CancelledCase{"calculate multiple", &frmMAIN::mnuMBERECHNEN_Click,
                                                         "&MBerechnen", &CancelledAfterTheBarStarted::noRecords}),
                         CaseName());

} // namespace

/*
 * Drives a started main window by mouse clicks and key presses on its menus, status panels and
 * page, and logs what its progress bar does meanwhile. After a click or key the helpers that run
 * commands deliver pending deletions, so a later search for the page does not find a closed one.
 * The log merges signals, application-wide events and the workspace's pauses into one ordered
 * list.
 */
#include "EvaluateFixture.h"

#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>

using namespace shell;

// A stage's minutes run from the last reading of the stage before: 10:02:00 is 0.5 after 10:01:30,
// and 10:03:00 is 1.5. Where no load is typed, q repeats the stage's load.
const std::vector<PlateReading> plateTestReadings{
    {"10:00:00", "0.01", 0.01f, 0, 1000}, {"10:00:30", "", 0.01f, 0.5f, 1000},
    {"10:01:30", "", 0.01f, 1.5f, 1000},  {"10:02:00", "0.1", 0.1f, 0.5f, 1010},
    {"10:03:00", "", 0.1f, 1.5f, 1025},   {"10:03:30", "0.2", 0.2f, 0.5f, 1040},
    {"10:04:30", "", 0.2f, 1.5f, 1050},   {"10:05:00", "0.1", 0.1f, 0.5f, 1046},
    {"10:06:00", "", 0.1f, 1.5f, 1045},   {"10:06:30", "0.01", 0.01f, 0.5f, 1032},
    {"10:07:30", "", 0.01f, 1.5f, 1030},  {"10:08:00", "0.1", 0.1f, 0.5f, 1034},
    {"10:09:00", "", 0.1f, 1.5f, 1035},   {"10:09:30", "0.2", 0.2f, 0.5f, 1039},
    {"10:10:30", "", 0.2f, 1.5f, 1040},
};

TestRecord plateTest(int id, const QString& identifier, bool active)
{
    TestRecord record{.id = id, .ken = identifier, .akt = active, .oneGauge = true, .a1a2 = 2};
    record.qev11 = record.qev21 = 0.1f;
    record.qev12 = record.qev22 = 0.2f;
    for (const PlateReading& reading : plateTestReadings)
        record.readings.emplace_back(reading.q, reading.det, reading.s1);
    return record;
}

// Starts from the bar's present state, so only later changes are logged. barHidden_ is computed
// from bar_, which must therefore stay declared before it in the class.
ProgressLog::ProgressLog(frmMAIN& window, const TempWorkspace& files)
    : files_(files), bar_(&window.startPage()->pgbBERECHNEN()), barHidden_(bar_->isHidden())
{
    connect(bar_, &QProgressBar::valueChanged, this, [this](int value) { add(QString::number(value)); });
    // Installed on the application, the filter also sees pages created after the log.
    qApp->installEventFilter(this);
}

bool ProgressLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    // Windows around the bar and the page come and go as the area arranges its windows: only
    // the bar's own state counts, and the page's first appearance.
    if (watched == bar_ && bar_->isHidden() != barHidden_) {
        barHidden_ = bar_->isHidden();
        add(barHidden_ ? QStringLiteral("hidden") : QStringLiteral("shown"));
    } else if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("mdiSEITE1")
               && !pagesShown_.contains(watched)) {
        pagesShown_.insert(watched);
        add(QStringLiteral("page shown"));
    }
    // False lets the event go on to its widget; the log only watches.
    return false;
}

void ProgressLog::add(const QString& entry)
{
    // Pauses send no event, so new ones are copied in before the entry: after one pause of 1500,
    // adding "hidden" appends "pause 1500", then "hidden". A pause after the last entry stays out
    // until another is added.
    for (; pausesSeen_ < files_.pauses.size(); ++pausesSeen_)
        entries << QStringLiteral("pause %1").arg(files_.pauses[pausesSeen_]);
    entries << entry;
}

QMenu& EvaluateCommands::openMenu(const char* name)
{
    QMenu& menu = *main().menus().action(QString::fromLatin1(name)).menu();
    QMenuBar& bar = *main().menuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.menuAction()).center());
    // ASSERT cannot be used in a function that returns a value, so after a failure here the caller
    // still goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu)) << name << " did not open";
    return menu;
}

QStringList EvaluateCommands::offeredEntries()
{
    QMenu& menu = openMenu("mnuAUSWERTEN");
    QStringList offered;
    for (const QAction* entry : menu.actions())
        if (entry->isEnabled())
            offered << entry->objectName();
    menu.hide();
    return offered;
}

bool EvaluateCommands::chooseFrom(const char* menuName, const char* entry)
{
    QMenu& menu = openMenu(menuName);
    QAction& action = main().menus().action(QString::fromLatin1(entry));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
    // Without a running event loop, objects given to deleteLater() would stay, and singlePage()
    // could still find a closed page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!menu.isVisible())
        return true;
    // A click on an entry that is not offered leaves the menu open.
    menu.hide();
    return false;
}

void EvaluateCommands::clickPanel(int index)
{
    QTest::mouseClick(&main().stbMAIN().panel(index), Qt::LeftButton);
    // Closed windows go once the command has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EvaluateCommands::pressOnPage(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* page = singlePage();
    // Leaves only this function; the calling test goes on with the failure recorded.
    ASSERT_NE(page, nullptr);
    QTest::keyClick(page, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* EvaluateCommands::singlePage() { return main().findChild<QWidget*>(QStringLiteral("mdiSEITE1")); }

bool EvaluateCommands::pagePanelsShown()
{
    // Panel 11 sets the state that panels 12 to 15 must share; a differing panel fails the test
    // but does not alter the result.
    const bool shown = !main().stbMAIN().panel(11).isHidden();
    for (int panel = 12; panel <= 15; ++panel)
        EXPECT_EQ(!main().stbMAIN().panel(panel).isHidden(), shown) << "panel " << panel;
    return shown;
}

bool EvaluateCommands::fileMenuEnabled() { return main().menus().action(QStringLiteral("mnuDATEI")).isEnabled(); }

bool EvaluateCommands::extrasMenuEnabled() { return main().menus().action(QStringLiteral("mnuEXTRAS")).isEnabled(); }

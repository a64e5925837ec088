// The Evaluate menu: the entries it offers for the active records, decided each time it opens,
// and the two commands that show the single-test page of the one active record.
#include "shell/frmMAIN.h"

#include "data/WriteBatch.h"
#include "loadtest/clsBERECHNEN.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/BusyCursor.h"
#include "platform/Conversions.h"
#include "platform/DoEvents.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/Recordset.h"
#include "shell/MainMenu.h"
#include "shell/PageList.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <optional>

using namespace platform;

namespace {

const QString singlePageName = QStringLiteral("mdiSEITE1");

// The record's row of results; its one parameter is the record's id.
const QString resultRowQuery = QStringLiteral("SELECT [ID],[BONEU] FROM [A1] WHERE [ID]=?");

// Opens the query on its row, adding the row with these columns when there is none; an
// existing row stays as it is.
void openAddingWhenMissing(Recordset& row, const QString& query, const Recordset::Parameters& parameters,
                           Connection& connection, std::initializer_list<std::pair<const char*, Value>> columns)
{
    row.Open(query, connection, parameters);
    if (!row.eof())
        return;
    row.AddNew();
    for (const auto& [column, value] : columns)
        row.Fields(QString::fromLatin1(column)) = value;
    row.Update();
}

// Whether the record's results must be computed again before a page shows them. A row whose
// flag holds no value has never been marked valid either.
bool resultsOutdated(Connection& connection, int32_t id)
{
    Recordset row;
    openAddingWhenMissing(row, resultRowQuery, {Value::fromInt32(id)}, connection,
                          {{"ID", Value::fromInt32(id)}, {"BONEU", Value::fromBool(true)}});
    const Value outdated = row.Fields(QStringLiteral("BONEU")).value();
    row.Close();
    return outdated.isNull() || toBool(outdated);
}

void addRowWhenMissing(Connection& connection, const QString& query,
                       std::initializer_list<std::pair<const char*, Value>> columns)
{
    Recordset row;
    openAddingWhenMissing(row, query, {}, connection, columns);
    row.Close();
}

} // namespace

void frmMAIN::mnuAUSWERTEN_Click()
{
    ErrorTrap trap(vbErrorPrefix, menus_->caption(QStringLiteral("mnuAUSWERTEN")));
    QAction& calculate = menus_->action(QStringLiteral("mnuBERECHNEN"));
    QAction& calculateMultiple = menus_->action(QStringLiteral("mnuMBERECHNEN"));
    QAction& calculateFirst = menus_->action(QStringLiteral("mnuNEUBERECHNEN"));
    trap.guard([&] {
        const BusyCursor busy;
        int count = 0;
        int32_t id = 0;
        trap.step([&] {
            Recordset active(QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true"), project_.cnnX());
            if (!active.eof()) {
                active.MoveLast();
                count = active.RecordCount();
                if (count == 1)
                    id = toInt32(active.Fields(QStringLiteral("ID")).value());
            }
            active.Close();
        });
        if (count == 0) {
            trap.step([&] {
                calculate.setEnabled(false);
                calculateMultiple.setEnabled(false);
                calculateFirst.setEnabled(false);
            });
        } else if (count == 1) {
            trap.step([&] { calculate.setEnabled(!resultsOutdated(project_.cnnX(), id)); });
            trap.step([&] { calculateMultiple.setEnabled(false); });
            trap.step([&] { calculateFirst.setEnabled(true); });
        } else {
            trap.step([&] { calculate.setEnabled(false); });
            trap.step([&] {
                addRowWhenMissing(project_.cnnX(), QStringLiteral("SELECT * FROM [E1] WHERE [ID]=0"),
                                  {{"ID", Value::fromInt32(0)},
                                   {"KEN", Value::fromText(QStringLiteral("M"))},
                                   {"KOM", Value::fromText(QStringLiteral("Mehrfachauswertung"))}});
            });
            trap.step([&] {
                addRowWhenMissing(project_.cnnX(), QStringLiteral("SELECT * FROM [A1] WHERE [ID]=0"),
                                  {{"ID", Value::fromInt32(0)}, {"BONEU", Value::fromBool(true)}});
            });
            trap.step([&] { calculateMultiple.setEnabled(true); });
            trap.step([&] { calculateFirst.setEnabled(false); });
        }
    });
}

void frmMAIN::mnuNEUBERECHNEN_Click()
{
    ErrorTrap trap(vbErrorPrefix, menus_->caption(QStringLiteral("mnuNEUBERECHNEN")));
    // The record's new result row: it stays open over the evaluation and the page build, so
    // that only its flag is written at the end, over the results the evaluation stored.
    Recordset results;
    // The command's writes (the new result row, the results, the page's settings, which its
    // build adds, and the row's flag) reach the file in one commit, made however the command
    // ends: each commit of its own synced the disk twice over. It comes before the page is
    // shown, so that the page never shows results the file does not hold.
    data::WriteBatch commandWrites(&project_.cnnX());
    const bool pageLoadedBefore = shell::loadedWindow(*mdiArea_, singlePageName) != nullptr;
    bool refused = false;
    const auto storeWrites = [&] {
        try {
            commandWrites.commit();
        } catch (const std::exception&) {
            // All the writes are rolled back: a page built on them would show and print them.
            refused = true;
            if (!pageLoadedBefore)
                discardSinglePage();
            throw;
        }
    };
    trap.guard([&] {
        trap.step([this] { setProgressVisible(true); });
        int32_t id = 0;
        trap.step([&] {
            Recordset active(QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"),
                             project_.cnnX());
            active.MoveFirst();
            id = toInt32(active.Fields(QStringLiteral("ID")).value());
            active.Close();
        });
        trap.step([&] { results.Open(resultRowQuery, project_.cnnX(), {Value::fromInt32(id)}); });
        // The old row goes and the new one comes; a step the user leaves keeps what the steps
        // before it wrote.
        trap.step([&] {
            if (!results.eof()) {
                results.MoveFirst();
                results.Delete();
            }
        });
        trap.step([&] {
            results.AddNew();
            results.Fields(QStringLiteral("ID")) = Value::fromInt32(id);
            results.Fields(QStringLiteral("BONEU")) = Value::fromBool(true);
            results.Update();
        });
        trap.step([] { doEvents(); });
        const BusyCursor busy;
        std::optional<clsBERECHNEN> evaluation;
        trap.step([&] { evaluation.emplace(); });
        bool evaluated = false;
        trap.step([&] { evaluated = existing(evaluation ? &*evaluation : nullptr).BERECHNUNG(); });
        if (!evaluated) {
            // The evaluation has said why; the bar keeps the value where it stopped.
            trap.step([this] { setProgressVisible(false); });
            return;
        }
        trap.step([] { doEvents(); });
        trap.step([this] { loadSinglePage(); });
        trap.step([&] {
            evaluation.reset();
            doEvents();
        });
        // The page has stored its settings: later builds use them.
        trap.step([&] {
            results.Fields(QStringLiteral("BONEU")) = Value::fromBool(false);
            results.Update();
            results.Close();
        });
        trap.step(storeWrites);
        if (refused) {
            // The file keeps what it held: the command ends as after a stopped evaluation.
            trap.step([this] { setProgressVisible(false); });
            return;
        }
        trap.step([this] {
            showPage(singlePageName);
            doEvents();
        });
        trap.step([this] { setPagePanelsVisible(true); });
        completeProgress(trap);
        trap.step([this] { project_.setChanged(true); });
        trap.step([this] { menus_->action(QStringLiteral("mnuDATEI")).setEnabled(false); });
    });
    // A command the user left keeps what its steps wrote up to there.
    trap.run(storeWrites);
}

void frmMAIN::mnuBERECHNEN_Click()
{
    ErrorTrap trap(vbErrorPrefix, menus_->caption(QStringLiteral("mnuBERECHNEN")));
    trap.guard([&] {
        const BusyCursor busy;
        trap.step([this] { setProgressVisible(true); });
        trap.step([] { doEvents(); });
        trap.step([this] { loadSinglePage(); });
        trap.step([] { doEvents(); });
        trap.step([this] { showPage(singlePageName); });
        trap.step([this] { setPagePanelsVisible(true); });
        completeProgress(trap);
        trap.step([this] { project_.setChanged(true); });
        trap.step([this] { menus_->action(QStringLiteral("mnuDATEI")).setEnabled(false); });
    });
}

// A page that is loaded already is not built again. The page is built before it joins the
// window's children: a child window given its maximised state shows at once, half drawn. A
// failed build leaves the page loaded and hidden, partly drawn: the next command shows it as it is.
void frmMAIN::loadSinglePage()
{
    if (shell::loadedWindow(*mdiArea_, singlePageName))
        return;
    auto* page = new mdiSEITE1;
    // Another window becoming active restores the maximised page to its frame's own size: a
    // frame sized to the client area keeps the whole page drawable.
    const auto loaded = qScopeGuard([&] { addChildWindow(page)->resize(mdiArea_->viewport()->size()); });
    page->Form_Load();
}

// Takes the single-test page out unseen: the next command builds it again.
void frmMAIN::discardSinglePage()
{
    if (QWidget* page = shell::loadedWindow(*mdiArea_, singlePageName))
        shell::closeWindow(*mdiArea_, page->parentWidget());
}

// The bar shows its end for a moment, then goes.
void frmMAIN::completeProgress(ErrorTrap& trap)
{
    trap.step([this] { setProgressValue(100); });
    trap.step([] { doEvents(); });
    trap.step([] { pause(completedBarMilliseconds); });
    trap.step([this] { setProgressVisible(false); });
    trap.step([this] { setProgressValue(0); });
}

// The record commands of the File menu: New, Open, Select and Delete.
#include "shell/frmMAIN.h"

#include "loadtest/mdiEINGABE.h"
#include "platform/BusyCursor.h"
#include "platform/Conversions.h"
#include "platform/DoEvents.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "shell/MainMenu.h"
#include "shell/RecordRemoval.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/frmAUSWAHL.h"

#include <vector>

using namespace platform;

namespace {

// Turns the File menu's record commands into work on the active flags of table E1. The selection
// dialog reports back through tag_, and the commands then read the chosen records from the
// database by their flag, not from the dialog. New and Open end in the input situation, while
// Select and Delete finish by refreshing the record display and marking the project changed. The
// work runs in trap steps, so a result set inside a step keeps its starting value when that step
// fails and the user goes on.
struct ActiveRecord {
    int32_t id;
    QString identifier;
};

// The active records in the order the query gives them; a missing identifier reads as empty.
std::vector<ActiveRecord> activeRecords(Connection& connection, const QString& sql)
{
    // The rows are copied out and the recordset closed before returning, so callers can show boxes
    // or delete records without a query still open on the table.
    std::vector<ActiveRecord> records;
    Recordset rows(sql, connection);
    for (; !rows.eof(); rows.MoveNext()) {
        records.push_back({toInt32(rows.Fields(QStringLiteral("ID")).value()),
                           textOrNothing(rows.Fields(QStringLiteral("KEN")).value())});
    }
    rows.Close();
    return records;
}

} // namespace

bool frmMAIN::chooseRecords(const QString& mode)
{
    // tag_ carries the mode in and the answer out. If nothing sets it during the dialog, it still
    // holds the mode, and "O", "A" or "L" is not "OK", so the choice counts as not confirmed.
    tag_ = mode;
    {
        frmAUSWAHL dialog(this);
        dialog.Form_Load();
        dialog.exec();
    }
    return tag_ == QLatin1String("OK");
}

void frmMAIN::mnuNEU_Click()
{
    ErrorTrap trap(vbErrorPrefix, menus_->caption(QStringLiteral("mnuNEU")));
    // The arrow goes with the command, also with one left by Cancel after a failure.
    const MousePointerScope arrow(1);
    trap.guard([&] {
        trap.step([this] { showInputForm(); });
        trap.step([this] {
            stbMAIN_->panel(6).setText(QStringLiteral("-"));
            stbMAIN_->panel(6).setToolTip(QString());
        });
        // Called outside a step because it makes its own steps from the same trap; without a
        // loaded form it changes nothing.
        enterInputSituation(trap);
    });
}

void frmMAIN::mnuOEFFNEN_Click()
{
    const QString title = menus_->caption(QStringLiteral("mnuOEFFNEN"));
    ErrorTrap trap(vbErrorPrefix, title);
    trap.guard([&] {
        const std::optional<int32_t> id = chooseRecordToOpen(trap, title);
        if (!id)
            return;
        // Begins only after the selection dialog and its warnings are done, so the busy cursor
        // does not cover the time the user spends choosing.
        const BusyCursor busy;
        trap.step([this] { showInputForm(); });
        trap.step([] { doEvents(); });
        trap.step([this] { DATENSATZANZEIGE(); });
        // The form must be loaded by the step above before a record can be read into it.
        trap.step([&] { loadedInputForm().OEFFNEN(*id); });
        trap.step([] { doEvents(); });
        enterInputSituation(trap);
    });
}

std::optional<int32_t> frmMAIN::chooseRecordToOpen(ErrorTrap& trap, const QString& title)
{
    // Repeats until exactly one record is active or the user gives up. With two active records the
    // warning appears, OK brings the selection dialog back, and Cancel returns no id, which ends
    // Open before the input form is shown.
    for (;;) {
        bool confirmed = false;
        trap.step([&] { confirmed = chooseRecords(QStringLiteral("O")); });
        if (!confirmed)
            return std::nullopt;
        std::vector<ActiveRecord> active;
        trap.step([&] {
            active =
                activeRecords(project_.cnnX(),
                              QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true and [ID]>0 ORDER BY [KEN]"));
        });
        if (active.size() == 1)
            return active.front().id;
        const QString warning = active.empty()
            ? text(QStringLiteral("Es gibt keinen aktuellen Datensatz!"), QStringLiteral("There is no selected file!"))
            : text(QStringLiteral("Es kann nur ein aktueller Datensatz geöffnet werden!"),
                   QStringLiteral("Only one file can be opened!"));
        if (msgBox(warning, Buttons::OKCancel, Icon::Exclamation, title) == Answer::Cancel)
            return std::nullopt;
    }
}

void frmMAIN::mnuAUSWAHL_Click()
{
    ErrorTrap trap(vbErrorPrefix, menus_->caption(QStringLiteral("mnuAUSWAHL")));
    trap.guard([&] {
        bool confirmed = false;
        trap.step([&] { confirmed = chooseRecords(QStringLiteral("A")); });
        if (!confirmed)
            return;
        // Stays 0 if the count fails, so the deletions below are then skipped.
        int active = 0;
        trap.step([&] {
            active = Recordset(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true"), project_.cnnX()).RecordCount();
        });
        // A new choice of several records starts a new multiple evaluation; its results row and
        // figure settings stay for it.
        if (active > 1) {
            trap.step([this] { project_.cnnX().Execute(QStringLiteral("DELETE FROM [E1] WHERE [ID]=0")); });
            // With this header row gone, askCommentWhenNew finds none at the next multiple
            // evaluation and asks for a comment again. Three active records clear it; one leaves
            // it in place.
            trap.step([this] { project_.cnnX().Execute(QStringLiteral("DELETE FROM [M1] WHERE [IDM]=1")); });
        }
        trap.step([this] { DATENSATZANZEIGE(); });
        trap.step([this] { project_.setChanged(true); });
    });
}

void frmMAIN::mnuLOESCHEN_Click()
{
    const QString title = menus_->caption(QStringLiteral("mnuLOESCHEN"));
    ErrorTrap trap(vbErrorPrefix, title);
    trap.guard([&] {
        bool confirmed = false;
        trap.step([&] { confirmed = chooseRecords(QStringLiteral("L")); });
        if (!confirmed)
            return;
        std::vector<ActiveRecord> chosen;
        trap.step([&] {
            chosen = activeRecords(project_.cnnX(), QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true"));
        });
        for (const ActiveRecord& record : chosen) {
            const QString question =
                text(QStringLiteral("Datensatz ") + record.identifier + QStringLiteral(" wird gelöscht!"),
                     QStringLiteral("File ") + record.identifier + QStringLiteral(" will be deleted!"));
            // Cancel spares only this record and the loop goes on: with three chosen and Cancel at
            // the second, the first and third are still deleted. Each deletion is its own step, so
            // continuing after a failure moves to the next record.
            if (msgBox(question, Buttons::OKCancel, Icon::Exclamation, title) == Answer::OK)
                trap.step([&] { shell::deleteTestRecord(project_.cnnX(), record.id); });
        }
        // The selection dialog has already rewritten the active flags, also when nothing went.
        trap.step([this] { DATENSATZANZEIGE(); });
        trap.step([this] { project_.setChanged(true); });
    });
}

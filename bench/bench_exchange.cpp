// Copying 100 whole test records into an empty project through the copy dialog (one transaction
// per record, the target's list refilled afterwards), beside SQLite alone copying the same rows
// with statements prepared once, one transaction per record.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "WorkspaceSetUp.h"
#include "exchange/FolderList.h"
#include "exchange/frmEXPIMP.h"
#include "platform/Connection.h"
#include "schema/DatabaseSchema.h"
#include "support/FakeWorkspace.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace {

constexpr int recordCount = 100;
constexpr int readingsPerRecord = 200;
constexpr int stagesPerRecord = 20;
// Used both for emptying the target and for the SQLite copy. The copy relies on ID being the first
// column of each table.
const char* const tables[] = {"E1", "E2", "A1", "A2", "G0"};

// The working copy: records 1 to 100, each with its readings, results, stages and two figures.
void fillWorkingCopy(platform::Connection& db)
{
    // One transaction spans all hundred records, so their inserts share a single commit.
    bench::execute(db.handle(), "BEGIN");
    for (int id = 1; id <= recordCount; ++id) {
        TestRecord record;
        record.id = id;
        // Padded to three digits, so the names run from R001 to R100.
        record.ken = QStringLiteral("R%1").arg(id, 3, 10, QChar('0'));
        record.kom = QStringLiteral("Feld %1").arg(id);
        // Reading 25, for example, is 0.025, 2.5, 1.25, 2 and 3; the second value starts again at
        // 0 every ten readings.
        for (int i = 0; i < readingsPerRecord; ++i)
            record.readings.emplace_back(0.001F * static_cast<float>(i), 0.5F * static_cast<float>(i % 10),
                                         1.0F + 0.01F * static_cast<float>(i), 2.0F, 3.0F);
        insertTestRecord(db, record);
        insertEvaluatedRows(db, id, stagesPerRecord);
    }
    bench::execute(db.handle(), "COMMIT");
}

// Has to stay above targetSetUp: set-ups are built in the order of declaration, and that one asks
// this workspace for its projects folder.
bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) { fillWorkingCopy(fake.cnnX()); });
// Does not own the connection; the result of targetSetUp keeps it alive. Null until that set-up is
// built.
platform::Connection* target = nullptr;

// The empty project the records are copied into, beside the working copy's project.
const bench::SetUp targetSetUp([] {
    const QString database = setUp.workspace().files().projectsFolder() + QStringLiteral("/PR0002.01/SONDRU.mdb");
    // The folder comes first, since a database file cannot be created in a folder that does not
    // exist.
    QDir().mkpath(QFileInfo(database).absolutePath());
    schema::createDatabase(database, schema::Database::Project);
    auto other = std::make_shared<platform::Connection>();
    other->Open(database);
    target = other.get();
    return other;
});

void emptyTarget(benchmark::State& state)
{
    // Each iteration copies the same ids again, so the rows of the last one are removed first,
    // outside the measured time.
    state.PauseTiming();
    for (const char* table : tables)
        bench::execute(target->handle(), QStringLiteral("DELETE FROM [%1]").arg(table));
    state.ResumeTiming();
}

void BM_Copy100Records_frmEXPIMP(benchmark::State& state)
{
    frmEXPIMP dialog(nullptr);
    // The dialog is loaded, pointed at the target's folder and given its selection once; the loop
    // then measures only the copying.
    dialog.Form_Load();
    dialog.dirEXP().setPath(QFileInfo(target->path()).absolutePath());
    dialog.lstIMP().selectAll();
    for (auto _ : state) {
        emptyTarget(state);
        const bench::CountedSection road("road");
        dialog.cmdEXP().click();
    }
    // Checked after the loop, so it sees the list as the last copy left it.
    if (dialog.lstEXP().count() != recordCount)
        state.SkipWithError("the records did not arrive");
    state.counters["boxes"] = bench::dialogs().shown;
}

// Each table's rows of a record read with one prepared SELECT and written with one prepared
// INSERT, the id replaced; a savepoint per record.
void BM_Copy100Records_SqlitePrepared(benchmark::State& state)
{
    sqlite3* from = setUp.workspace().cnnX().handle();
    sqlite3* to = target->handle();
    // The two lists run in parallel: index t is the same table in both. Preparing them before the
    // loop keeps that cost out of the measurement.
    std::vector<bench::Statement> selects;
    std::vector<bench::Statement> inserts;
    for (const char* table : tables) {
        selects.push_back(bench::prepare(from, QStringLiteral("SELECT * FROM [%1] WHERE [ID]=?").arg(table)));
        // One placeholder per column, so three columns give ?,?,?. The INSERT names no columns, so
        // both databases need the same columns in the same order.
        const int columns = sqlite3_column_count(selects.back().get());
        inserts.push_back(bench::prepare(
            to, QStringLiteral("INSERT INTO [%1] VALUES (%2)").arg(table, QStringList(columns, "?").join(','))));
    }
    for (auto _ : state) {
        emptyTarget(state);
        const bench::CountedSection yardstick("yardstick");
        for (int id = 1; id <= recordCount; ++id) {
            bench::execute(to, "SAVEPOINT record");
            for (std::size_t t = 0; t < selects.size(); ++t) {
                sqlite3_stmt* select = selects[t].get();
                sqlite3_stmt* insert = inserts[t].get();
                sqlite3_bind_int(select, 1, id);
                while (sqlite3_step(select) == SQLITE_ROW) {
                    // The id takes parameter 1 in place of the first column, so the loop starts at
                    // column 1, which goes to parameter 2 because columns count from 0 and
                    // parameters from 1.
                    sqlite3_bind_int(insert, 1, id);
                    for (int c = 1; c < sqlite3_column_count(select); ++c)
                        sqlite3_bind_value(insert, c + 1, sqlite3_column_value(select, c));
                    if (sqlite3_step(insert) != SQLITE_DONE)
                        throw std::runtime_error(sqlite3_errmsg(to));
                    // SQLite refuses new bindings on a statement that has been stepped and not
                    // reset, so this comes before the next row.
                    sqlite3_reset(insert);
                }
                // Needed for the same reason before the next record's id is bound; it also ends
                // the read on the source table.
                sqlite3_reset(select);
            }
            bench::execute(to, "RELEASE record");
        }
    }
}

BENCHMARK(BM_Copy100Records_frmEXPIMP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy100Records_SqlitePrepared)->Unit(benchmark::kMillisecond);

} // namespace

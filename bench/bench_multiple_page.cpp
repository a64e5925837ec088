// Building the multiple-evaluation page for 50 records of 40 load stages each beside its
// yardstick: raw SQLite answering, through prepared statements, a query per value the page
// shows (each stage's load, settlement, cycle and creep, each record's preload and results),
// plus a replay of the drawing operations the page makes onto a picture of the page's size.

#include "BenchSupport.h"
#include "CountedSection.h"
#include "MultipleRecords.h"
#include "PageRecording.h"
#include "WorkspaceSetUp.h"
#include "pages/multiple/mdiMSEITE1.h"
#include "platform/Connection.h"
#include "support/FakeWorkspace.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using Operation = RecordingSurface::Operation;

constexpr int recordCount = 50;
constexpr int stagesPerRecord = 40;

std::vector<Operation> pageOperations;
const bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) {
    storeMultipleEvaluation(fake.cnnX(), manyRecords(recordCount, stagesPerRecord), QStringLiteral("Los 3"), 1);
    pageOperations = bench::recordedPage<mdiMSEITE1>(fake);
});

using bench::prepare;
using bench::Statement;

// The statement's one value for the bound keys; 0 for no row.
double valueOf(sqlite3_stmt* statement, int id, int stage = -1)
{
    sqlite3_bind_int(statement, 1, id);
    if (stage >= 0)
        sqlite3_bind_int(statement, 2, stage);
    const double value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_double(statement, 0) : 0;
    sqlite3_reset(statement);
    return value;
}

void buildPage(benchmark::State& state) { bench::buildPages<mdiMSEITE1>(state, setUp.workspace()); }

void perValueQueriesAndReplay(benchmark::State& state)
{
    sqlite3* db = setUp.workspace().cnnX().handle();
    const Statement ids = prepare(db, "SELECT [ID] FROM [E1] WHERE [AKT]=1 AND [ID]<>0 ORDER BY [ID]");
    const Statement lastStage = prepare(db, "SELECT MAX([I1]) FROM [A2] WHERE [ID]=?");
    std::vector<Statement> stageValues, recordValues;
    for (const char* sql :
         {"SELECT [Q] FROM [A2] WHERE [ID]=? AND [I1]=?", "SELECT [S] FROM [A2] WHERE [ID]=? AND [I1]=?",
          "SELECT [NRBE] FROM [A2] WHERE [ID]=? AND [I1]=?", "SELECT [Q] FROM [A2] WHERE [ID]=? AND [I1]=?",
          "SELECT [KM] FROM [A2] WHERE [ID]=? AND [I1]=?"})
        stageValues.push_back(prepare(db, sql));
    for (const char* sql : {"SELECT [QV] FROM [E1] WHERE [ID]=?", "SELECT [EV1] FROM [A1] WHERE [ID]=?",
                            "SELECT [KS1] FROM [A1] WHERE [ID]=?", "SELECT [EV2] FROM [A1] WHERE [ID]=?",
                            "SELECT [KS2] FROM [A1] WHERE [ID]=?", "SELECT [EV21] FROM [A1] WHERE [ID]=?"})
        recordValues.push_back(prepare(db, sql));
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        double sum = 0;
        while (sqlite3_step(ids.get()) == SQLITE_ROW) {
            const int id = sqlite3_column_int(ids.get(), 0);
            const int last = int(valueOf(lastStage.get(), id));
            for (int stage = 0; stage <= last; ++stage)
                for (const Statement& value : stageValues)
                    sum += valueOf(value.get(), id, stage);
            for (const Statement& value : recordValues)
                sum += valueOf(value.get(), id);
        }
        sqlite3_reset(ids.get());
        benchmark::DoNotOptimize(sum);

        bench::replayOnPicture(pageOperations, setUp.workspace().clientAreaTwips());
    }
}

BENCHMARK(buildPage)->Unit(benchmark::kMillisecond);
BENCHMARK(perValueQueriesAndReplay)->Unit(benchmark::kMillisecond);

} // namespace

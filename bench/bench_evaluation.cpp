// Evaluating a long record (read, compute, write) against one SELECT of its readings through the
// recordset, at each of the reading counts; beside them, for the database's own share of the
// evaluation, one plain SELECT of the columns it reads, straight from the engine.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "LongRecord.h"
#include "WorkspaceSetUp.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/Connection.h"
#include "platform/Recordset.h"
#include "platform/Value.h"
#include "support/FakeWorkspace.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Stores one record per reading count, with the count as its id. That is why the benchmarks below
// can use their argument as a record id.
bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) { bench::storeLongRecords(fake.cnnX()); });

void evaluateRecord(benchmark::State& state)
{
    // The evaluation is given no id and works on the active record, so the choice is made here,
    // before the timed loop.
    bench::activateLongRecord(setUp.workspace().cnnX(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Declared outside the inner block so that the result can be checked after the section has
        // closed, without counting the check.
        bool evaluated = false;
        {
            const bench::CountedSection road("road");
            clsBERECHNEN evaluation;
            evaluated = evaluation.BERECHNUNG();
        }
        if (!evaluated || bench::dialogs().shown != 0) {
            state.SkipWithError("the record did not evaluate");
            // SkipWithError only marks the run, so the loop has to be left here.
            break;
        }
    }
}

void selectReadings(benchmark::State& state)
{
    const platform::Recordset::Parameters id{platform::Value::fromInt32(static_cast<int32_t>(state.range(0)))};
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        platform::Recordset rows(QStringLiteral("SELECT * FROM [E2] WHERE [ID]=? ORDER BY [I1]"),
                                 setUp.workspace().cnnX(), id);
        int count = 0;
        // Visits every row, so that the cost of moving through the whole recordset is included.
        for (; !rows.eof(); rows.MoveNext())
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

void selectReadingsPlain(benchmark::State& state)
{
    sqlite3* db = setUp.workspace().cnnX().handle();
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        // Prepared anew in each iteration, inside the section, so parsing the SQL is part of the
        // measured work.
        const bench::Statement select = bench::prepare(
            db, QStringLiteral("SELECT [I1],[Q],[DET],[S1],[S2],[S3] FROM [E2] WHERE [ID]=? ORDER BY [I1]"));
        sqlite3_bind_int(select.get(), 1, static_cast<int>(state.range(0)));
        double sum = 0;
        // Summing makes the engine deliver every value as a number; the limit of 6 has to match
        // the columns selected above.
        while (sqlite3_step(select.get()) == SQLITE_ROW)
            for (int c = 0; c < 6; ++c)
                sum += sqlite3_column_double(select.get(), c);
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(evaluateRecord)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(selectReadings)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(selectReadingsPlain)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

} // namespace

// Evaluating a long record (read, compute, write) against one plain SELECT of its readings, at
// each of the reading counts.

#include "BenchRun.h"
#include "CountedSection.h"
#include "LongRecord.h"
#include "WorkspaceSetUp.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/Recordset.h"
#include "platform/Value.h"
#include "support/FakeWorkspace.h"

#include <benchmark/benchmark.h>

namespace {

bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) { bench::storeLongRecords(fake.cnnX()); });

void evaluateRecord(benchmark::State& state)
{
    bench::activateLongRecord(setUp.workspace().cnnX(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bool evaluated = false;
        {
            const bench::CountedSection road("road");
            clsBERECHNEN evaluation;
            evaluated = evaluation.BERECHNUNG();
        }
        if (!evaluated || bench::dialogs().shown != 0) {
            state.SkipWithError("the record did not evaluate");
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
        for (; !rows.eof(); rows.MoveNext())
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

BENCHMARK(evaluateRecord)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(selectReadings)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

} // namespace

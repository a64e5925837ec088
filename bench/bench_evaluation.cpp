// Evaluating a long record (read, compute, write) against one plain SELECT of its readings.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "LongRecord.h"
#include "WorkspaceSetUp.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/Recordset.h"
#include "support/FakeWorkspace.h"
#include "support/StoredRecord.h"

#include <benchmark/benchmark.h>

namespace {

bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) {
    storeRecord(fake.cnnX(), 1, bench::longRecordSetup(), bench::longRecordReadings());
});

void evaluateRecord(benchmark::State& state)
{
    for (auto _ : state) {
        clsBERECHNEN evaluation;
        if (!evaluation.BERECHNUNG() || bench::dialogs().shown != 0) {
            state.SkipWithError("the record did not evaluate");
            break;
        }
    }
}

void selectReadings(benchmark::State& state)
{
    for (auto _ : state) {
        platform::Recordset rows(QStringLiteral("SELECT * FROM [E2] WHERE [ID]=1 ORDER BY [I1]"),
                                 setUp.workspace().cnnX());
        int count = 0;
        for (; !rows.eof(); rows.MoveNext())
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

BENCHMARK(evaluateRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(selectReadings)->Unit(benchmark::kMillisecond);

} // namespace

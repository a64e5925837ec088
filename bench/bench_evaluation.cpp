// Evaluating a long record (read, compute, write) against one plain SELECT of its readings.

#include "BenchSupport.h"
#include "LongRecord.h"
#include "WorkspaceBench.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/Recordset.h"
#include "support/FakeWorkspace.h"
#include "support/StoredRecord.h"

#include <benchmark/benchmark.h>

namespace {

FakeWorkspace* workspace = nullptr;
bench::CountingDialogs* dialogs = nullptr;

void evaluateRecord(benchmark::State& state)
{
    for (auto _ : state) {
        clsBERECHNEN evaluation;
        if (!evaluation.BERECHNUNG() || dialogs->shown != 0) {
            state.SkipWithError("the record did not evaluate");
            break;
        }
    }
}

void selectReadings(benchmark::State& state)
{
    for (auto _ : state) {
        platform::Recordset rows(QStringLiteral("SELECT * FROM [E2] WHERE [ID]=1 ORDER BY [I1]"), workspace->cnnX());
        int count = 0;
        for (; !rows.eof(); rows.MoveNext())
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

BENCHMARK(evaluateRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(selectReadings)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::WorkspaceBench bench(argc, argv);
    FakeWorkspace& fake = bench.workspace();
    workspace = &fake;
    dialogs = &bench.dialogs();
    storeRecord(fake.cnnX(), 1, bench::longRecordSetup(), bench::longRecordReadings());

    return bench.run(argc, argv);
}

// Evaluating a long record (read, compute, write) against one plain SELECT of its readings.

#include "BenchSupport.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "support/FakeWorkspace.h"
#include "support/StoredRecord.h"
#include "loadtest/clsBERECHNEN.h"

#include <benchmark/benchmark.h>

namespace {

using loadtest::Reading;

constexpr int stageCount = 50;
constexpr int readingsPerStage = 100;

// 25 stages of first loading up to 0.25 MN/m², 10 of unloading down to 0.06, 15 of reloading
// up to 0.21; three gauges that settle with the load and drift apart slowly.
float stageLoad(int stage)
{
    if (stage < 25)
        return 0.01f * static_cast<float>(stage + 1);
    if (stage < 35)
        return 0.24f - 0.02f * static_cast<float>(stage - 25);
    return 0.07f + 0.01f * static_cast<float>(stage - 35);
}

std::vector<Reading> longRecord()
{
    std::vector<Reading> readings;
    for (int stage = 0; stage < stageCount; ++stage) {
        const float load = stageLoad(stage);
        for (int j = 0; j < readingsPerStage; ++j) {
            const float minutes = 0.1f * static_cast<float>(j);
            const float settled = 1000 * load + static_cast<float>(stage) + minutes;
            readings.push_back({load, minutes, 100 + settled, 200 + 1.01f * settled, 300 + 0.98f * settled});
        }
    }
    return readings;
}

loadtest::TestSetup longRecordSetup()
{
    loadtest::TestSetup setup;
    setup.D = 300;
    setup.M1 = false;
    setup.UAB = 600;
    setup.QEV11 = 0.05f;
    setup.QEV12 = 0.2f;
    setup.QEV21 = 0.08f;
    setup.QEV22 = 0.2f;
    setup.UF = 100;
    return setup;
}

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
    const auto app = bench::startApplication(argc, argv);

    FakeWorkspace fake;
    bench::CountingDialogs counting;
    platform::setDialogService(&counting);
    workspace = &fake;
    dialogs = &counting;
    storeRecord(fake.cnnX(), 1, longRecordSetup(), longRecord());

    bench::runBenchmarks(argc, argv);
    platform::setDialogService(nullptr);
    return 0;
}

/*
 * Generates the long synthetic test records the benchmarks read, and stores and activates them.
 * The readings follow from the count alone, so each run measures the same data. Storing comes
 * first; activating then picks one record by its count, which is also its id.
 */
#include "LongRecord.h"

#include "BenchRun.h"
#include "platform/Connection.h"
#include "platform/Value.h"
#include "support/StoredRecord.h"

namespace bench {

namespace {

constexpr int stageCount = 50;
constexpr float stageMinutes = 10;

// The branches meet without a jump: stage 24 gives 0.25, 25 gives 0.24, 34 gives 0.06, 35 gives
// 0.07 and the last, 49, gives 0.21.
float stageLoad(int stage)
{
    if (stage < 25)
        return 0.01f * static_cast<float>(stage + 1);
    if (stage < 35)
        return 0.24f - 0.02f * static_cast<float>(stage - 25);
    return 0.07f + 0.01f * static_cast<float>(stage - 35);
}

} // namespace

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

std::vector<loadtest::Reading> longRecordReadings(int count)
{
    std::vector<loadtest::Reading> readings;
    readings.reserve(static_cast<std::size_t>(count));
    for (int stage = 0; stage < stageCount; ++stage) {
        const float load = stageLoad(stage);
        // The stages share the count out evenly, the remainder going to the later ones.
        const int inStage = (stage + 1) * count / stageCount - stage * count / stageCount;
        // With 500 readings a stage holds 10, one minute apart, from minute 0 to 9.
        const float minuteStep = stageMinutes / static_cast<float>(inStage);
        for (int j = 0; j < inStage; ++j) {
            const float minutes = minuteStep * static_cast<float>(j);
            // The first reading has load 0.01, so it settles by 10 and the gauges show 110, 210.1
            // and 309.8.
            const float settled = 1000 * load + static_cast<float>(stage) + minutes;
            readings.push_back({load, minutes, 100 + settled, 200 + 1.01f * settled, 300 + 0.98f * settled});
        }
    }
    return readings;
}

void storeLongRecords(platform::Connection& connection)
{
    for (const int count : readingCounts)
        storeRecord(connection, count, longRecordSetup(), longRecordReadings(count), false);
}

void activateLongRecord(platform::Connection& connection, int count)
{
    connection.Execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=?)"), {platform::Value::fromInt32(count)});
}

} // namespace bench

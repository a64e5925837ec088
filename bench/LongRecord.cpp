#include "LongRecord.h"

namespace bench {

namespace {

constexpr int stageCount = 50;
constexpr int readingsPerStage = 100;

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

std::vector<loadtest::Reading> longRecordReadings()
{
    std::vector<loadtest::Reading> readings;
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

} // namespace bench

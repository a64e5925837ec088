#include "loadtest/Moduli.h"

#include "StageBuilder.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace {

using loadtest::Moduli;
using loadtest::StageResult;
using loadtest::TestSetup;

// First loading 0.01 … 0.25 MN/m² settling 0 … 1.6 mm, unloading, reloading 0.08 … 0.25.
const std::vector<StageResult> stages{stageOf(0, 0.01f, 0.0f), stageOf(0, 0.08f, 0.5f),  stageOf(0, 0.16f, 1.0f),
                                      stageOf(0, 0.25f, 1.6f), stageOf(1, 0.125f, 1.4f), stageOf(1, 0.01f, 0.9f),
                                      stageOf(2, 0.08f, 1.0f), stageOf(2, 0.16f, 1.2f),  stageOf(2, 0.25f, 1.5f)};

TestSetup presets(float QEV11, float QEV12, float QEV21, float QEV22)
{
    TestSetup setup;
    setup.D = 300;
    setup.QEV11 = QEV11;
    setup.QEV12 = QEV12;
    setup.QEV21 = QEV21;
    setup.QEV22 = QEV22;
    return setup;
}

struct ModuliCase {
    const char* name;
    TestSetup setup;
    std::vector<StageResult> stages;
    double EV1, KS1, EV2, KS2, EV21;
};

class ModuliCases : public ::testing::TestWithParam<ModuliCase> { };

TEST_P(ModuliCases, FollowFromTheSettlementsAtThePresetLoads)
{
    const ModuliCase& c = GetParam();
    const Moduli moduli = loadtest::computeModuli(c.setup, c.stages);
    const auto near = [](float actual, double expected) {
        EXPECT_NEAR(actual, expected, 1e-6 * (1 + std::abs(expected)));
    };
    near(moduli.EV1, c.EV1);
    near(moduli.KS1, c.KS1);
    near(moduli.EV2, c.EV2);
    near(moduli.KS2, c.KS2);
    near(moduli.EV21, c.EV21);
}

const std::vector<StageResult> firstLoadingOnly(stages.begin(), stages.begin() + 5);

// Interpolated first loading: s(0.05) = 0.5 − 0.5 · 0.03 / 0.07 = 2/7 mm,
// s(0.2) = 1.6 − 0.6 · 0.05 / 0.09 = 19/15 mm, Δs = 103/105 mm.
constexpr double interpolatedDs = 19.0 / 15 - 2.0 / 7;

INSTANTIATE_TEST_SUITE_P(
    Cases, ModuliCases,
    ::testing::Values(
        // Δs 0.5: Ev1 = 300 · 0.75 · 0.08 / 0.5, ks1 = 0.08 / 0.5 · 1000.
        ModuliCase{"presets_on_stage_loads", presets(0.08f, 0.16f, 0, 0), firstLoadingOnly, 36, 160, 0, 0, 0},
        ModuliCase{"interpolated", presets(0.05f, 0.2f, 0, 0), firstLoadingOnly, 225 * 0.15 / interpolatedDs,
                   0.15 / interpolatedDs * 1000, 0, 0, 0},
        // Reloading Δs 0.2: Ev2 = 300 · 0.75 · 0.08 / 0.2 = 90, ks2 = 400, Ev2/Ev1 = 90 / 36.
        ModuliCase{"with_reloading", presets(0.08f, 0.16f, 0.08f, 0.16f), stages, 36, 160, 90, 400, 2.5},
        // 0.05 lies between the end of the unloading and the first reloading stage: never used.
        ModuliCase{"reloading_start_from_unloading_unused", presets(0.08f, 0.16f, 0.05f, 0.16f), stages, 36, 160,
                   225 * 0.11 / 1.2, 0.11 / 1.2 * 1000, 225 * 0.11 / 1.2 / 36},
        ModuliCase{"equal_presets_give_no_modulus", presets(0.08f, 0.08f, 0.08f, 0.16f), stages, 0, 0, 90, 400, 0},
        // Below the first stage no interval holds q1: s(q1) = 0, Δs = 1.0.
        ModuliCase{"q1_below_the_first_stage", presets(0.005f, 0.16f, 0, 0), firstLoadingOnly, 225 * 0.155, 155, 0, 0,
                   0}),
    CaseName());

struct OverflowCase {
    const char* name;
    std::vector<StageResult> stages;
    TestSetup setup;
};

class ModuliOverflow : public ::testing::TestWithParam<OverflowCase> { };

TEST_P(ModuliOverflow, IsReportedInsteadOfStored)
{
    const OverflowCase& c = GetParam();
    EXPECT_EQ(errorNumberOf([&] { loadtest::computeModuli(c.setup, c.stages); }), platform::err::Overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModuliOverflow,
    ::testing::Values(
        // Δs of 1e-40 mm: Ev1 = 225 · 0.07 / 1e-40 lies far beyond the single range.
        OverflowCase{"modulus", {stageOf(0, 0.01f, 0.0f), stageOf(0, 0.08f, 1e-40f)}, presets(0.01f, 0.08f, 0, 0)},
        // Both settlements fit a single, their difference of 6e38 mm does not; divided into
        // the load it would pass for a modulus of 0.
        OverflowCase{"settlement_difference",
                     {stageOf(0, 0.01f, -3e38f), stageOf(0, 0.08f, 0.0f), stageOf(0, 0.16f, 3e38f)},
                     presets(0.01f, 0.16f, 0, 0)}),
    CaseName());

} // namespace

#pragma once

#include "loadtest/LoadStages.h"
#include "loadtest/TestSetup.h"

#include <vector>

namespace loadtest {

// The loads the test covered in its first loading and in its reloading, against which the
// evaluation presets are checked.
struct LoadRanges {
    float ev1Minimum = 0;
    float ev1Maximum = 0;
    float ev2Minimum = 1e10f;
    float ev2Maximum = 0;
    bool reloading = false; // a stage of branch 2 exists
};

// The four checks of the presets, in the order they are made.
enum class RangeCheck { Ev1Lower, Ev1Upper, Ev2Lower, Ev2Upper };

LoadRanges findLoadRanges(const std::vector<StageResult>& stages);

// The checks the presets fail, in order; the Ev2 presets are checked only with a reloading
// (see KEPT.md).
std::vector<RangeCheck> failedRangeChecks(const TestSetup& setup, const LoadRanges& ranges);

} // namespace loadtest

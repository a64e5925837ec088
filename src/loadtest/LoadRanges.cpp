/*
 * Gathers the load limits of both loadings in one pass over the stages, then tests the presets
 * against them.
 */
#include "loadtest/LoadRanges.h"

namespace loadtest {

LoadRanges findLoadRanges(const std::vector<StageResult>& stages)
{
    LoadRanges ranges;
    if (stages.empty())
        return ranges;
    // The first stage sets only the lower limit; the loop starts at the second, so a lone stage
    // leaves ev1Maximum at 0.
    ranges.ev1Minimum = stages.front().Q;
    for (std::size_t st = 1; st < stages.size(); ++st) {
        const StageResult& stage = stages[st];
        if (stage.NRBE == firstLoadingBranch && stage.Q > ranges.ev1Maximum)
            ranges.ev1Maximum = stage.Q;
        if (stage.NRBE == reloadingBranch) {
            if (stage.Q < ranges.ev2Minimum)
                ranges.ev2Minimum = stage.Q;
            if (stage.Q > ranges.ev2Maximum)
                ranges.ev2Maximum = stage.Q;
            ranges.reloading = true;
        }
    }
    return ranges;
}

std::vector<RangeCheck> failedRangeChecks(const TestSetup& setup, const LoadRanges& ranges)
{
    std::vector<RangeCheck> failed;
    // The comparisons are strict, so a preset equal to a limit passes.
    if (setup.QEV11 < ranges.ev1Minimum)
        failed.push_back(RangeCheck::Ev1Lower);
    if (setup.QEV12 > ranges.ev1Maximum)
        failed.push_back(RangeCheck::Ev1Upper);
    // Without a reloading stage ev2Minimum is still 1e10, and ordinary presets would fail against
    // it.
    if (ranges.reloading && setup.QEV21 < ranges.ev2Minimum)
        failed.push_back(RangeCheck::Ev2Lower);
    if (ranges.reloading && setup.QEV22 > ranges.ev2Maximum)
        failed.push_back(RangeCheck::Ev2Upper);
    return failed;
}

} // namespace loadtest

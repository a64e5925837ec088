#include "loadtest/Moduli.h"

#include "loadtest/Interpolation.h"
#include "loadtest/RequireFinite.h"

namespace loadtest {

namespace {

// The settlement at a load between two neighbouring stages of one branch; a later interval
// that holds the load replaces an earlier one. 0 when no interval holds it.
float settlementAtLoad(const std::vector<StageResult>& stages, int16_t branch, float load)
{
    float settlement = 0;
    for (std::size_t st = 1; st < stages.size(); ++st) {
        const StageResult& lower = stages[st - 1];
        const StageResult& upper = stages[st];
        if (lower.NRBE == branch && upper.NRBE == branch && lower.Q <= load && load <= upper.Q)
            settlement = LININT(lower.Q, upper.Q, load, lower.S, upper.S);
    }
    return settlement;
}

struct Modulus {
    float deformation = 0;
    float subgradeReaction = 0;
};

Modulus modulusBetween(const TestSetup& setup, const std::vector<StageResult>& stages, int16_t branch, float lowerLoad,
                       float upperLoad)
{
    // Two settlements within the single range can differ by more than it holds; an infinite
    // difference would otherwise pass for a modulus of 0.
    const float settlementDifference =
        requireFinite(settlementAtLoad(stages, branch, upperLoad) - settlementAtLoad(stages, branch, lowerLoad));
    if (settlementDifference == 0)
        return {};
    const float loadDifference = upperLoad - lowerLoad;
    Modulus modulus;
    modulus.deformation = requireFinite(setup.D * 0.75f * loadDifference / settlementDifference);
    // MN/m² per mm is 1000 MN/m³.
    modulus.subgradeReaction = requireFinite(loadDifference / settlementDifference * 1000);
    return modulus;
}

} // namespace

Moduli computeModuli(const TestSetup& setup, const std::vector<StageResult>& stages)
{
    const Modulus first = modulusBetween(setup, stages, firstLoadingBranch, setup.QEV11, setup.QEV12);
    const Modulus second = modulusBetween(setup, stages, reloadingBranch, setup.QEV21, setup.QEV22);
    Moduli moduli;
    moduli.EV1 = first.deformation;
    moduli.KS1 = first.subgradeReaction;
    moduli.EV2 = second.deformation;
    moduli.KS2 = second.subgradeReaction;
    if (moduli.EV1 != 0 && moduli.EV2 != 0)
        moduli.EV21 = requireFinite(moduli.EV2 / moduli.EV1);
    return moduli;
}

} // namespace loadtest

#pragma once

#include "loadtest/LoadStages.h"
#include "loadtest/TestSetup.h"

#include <vector>

namespace loadtest {

// The moduli of a test, as A1 stores them; 0 where they could not be computed.
struct Moduli {
    float EV1 = 0;  // MN/m²
    float KS1 = 0;  // MN/m³
    float EV2 = 0;  // MN/m²
    float KS2 = 0;  // MN/m³
    float EV21 = 0; // Ev2/Ev1
};

// Ev from 0.75 · D · Δq/Δs and ks from Δq/Δs, with the settlements at the preset loads
// interpolated between neighbouring stages of the first loading and of the reloading.
// Throws the overflow error when a result leaves the single-precision range.
Moduli computeModuli(const TestSetup& setup, const std::vector<StageResult>& stages);

} // namespace loadtest

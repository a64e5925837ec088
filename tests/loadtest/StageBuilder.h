#pragma once

#include "loadtest/LoadStages.h"

#include <cstdint>

// A stage result with only what the moduli and the load ranges look at.
inline loadtest::StageResult stageOf(int16_t branch, float load, float settlement = 0)
{
    loadtest::StageResult stage;
    stage.NRBE = branch;
    stage.Q = load;
    stage.S = settlement;
    return stage;
}

#pragma once

#include "loadtest/Reading.h"
#include "loadtest/TestSetup.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace loadtest {

// Where a reading stands in the test: its load stage, its place within that stage, the
// direction of the load ("B" rising or the initial load, "E" falling) and its loading branch
// (0 first loading, 1 unloading, 2 reloading, …).
struct ReadingPlace {
    enum class Direction { Rising, Falling };
    int16_t stage = 0;
    int16_t pos = 0;
    Direction mark = Direction::Rising;
    int16_t branch = 0;
};

// The loading branches the moduli are computed on.
inline constexpr int16_t firstLoadingBranch = 0;
inline constexpr int16_t reloadingBranch = 2;

// The result of one load stage, as A2 stores it.
struct StageResult {
    int16_t LST = 0;  // stage number
    int16_t NRBE = 0; // loading branch
    float Q = 0;      // load, MN/m²
    float S = 0;      // settlement at the end of the stage, mm
    float KM = 0;     // creep: settlement one minute into the stage less that at its first reading, mm
};

// Why the stages cannot be evaluated: the first stage, in order, that fails its check.
struct StageProblem {
    enum class Kind { TooFewReadings, ShortStage };
    Kind kind = Kind::TooFewReadings;
    int16_t stage = 0;
    float DET = 0; // the final reading's elapsed time of a short stage
};

struct StageEvaluation {
    std::vector<StageResult> stages; // complete only when there is no problem
    std::optional<StageProblem> problem;
};

// A new stage begins at every change of the load between consecutive readings.
std::vector<ReadingPlace> placeReadings(const std::vector<Reading>& readings);

// Settlements and creep of every stage; reading 0 is the zero reading all settlements count from.
// Throws the overflow error when a result leaves the single-precision range.
StageEvaluation evaluateStages(const TestSetup& setup, const std::vector<Reading>& readings);

} // namespace loadtest

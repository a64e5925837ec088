#pragma once

#include "EvaluatedRecords.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Connection;
}

// Stores the records (a record with neither stages nor results only as its E1 row, as one never
// evaluated), record 0 as the main window makes it for a new selection ("M", its A1 row asking
// for new ranges) and, when a comment is given, the multiple evaluation's header row with that
// comment and curve-label switch.
void storeMultipleEvaluation(platform::Connection& connection, const std::vector<EvaluatedRecord>& records,
                             const std::optional<QString>& comment, int16_t curveLabels);

// Three evaluated records "LP 1" to "LP 3" (the third without a reloading: its EV2, KS2 and
// EV21 stored as 0) and after them the inactive record "ALT".
std::vector<EvaluatedRecord> threeEvaluated();
// The records of threeEvaluated() and "LP 5" with id 5, never evaluated.
std::vector<EvaluatedRecord> threeEvaluatedAndOneWithout();
// n evaluated records "R1" … of `stages` load stages each, ids 1 … n, EV1 41 … 40 + n.
std::vector<EvaluatedRecord> manyRecords(int n, int stages);

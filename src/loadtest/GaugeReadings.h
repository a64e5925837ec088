#pragma once

#include "loadtest/Reading.h"

#include <array>
#include <optional>
#include <vector>

namespace loadtest {

// How many of the set-up's gauges a readings row holds a value for: gauge 1 on a lever arm, or
// gauges 1 to 3; the others do not count. An empty gauge is no reading of 0 mm, and a mean of
// fewer gauges than the set-up has is no settlement of the plate.
enum class GaugesRead { None, Some, All };
GaugesRead gaugesRead(const std::array<bool, 3>& read, bool oneGauge);

// A readings row as stored: its values, an empty one as 0, and which of gauges 1 to 3 hold one.
struct StoredReading {
    Reading values;
    std::array<bool, 3> gaugeRead{};
};

// The readings the evaluation goes by, in their order, every row without any reading left out;
// or the number (the place in the rows) of the first row that is read only in part.
struct ReadingsInUse {
    std::vector<Reading> readings;
    std::optional<int> partlyRead;
};
ReadingsInUse readingsInUse(const std::vector<StoredReading>& rows, bool oneGauge);

} // namespace loadtest

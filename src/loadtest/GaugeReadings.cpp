/*
 * Sorts stored rows by how many of the gauges in use were read, and collects the values of the
 * fully read ones.
 */
#include "loadtest/GaugeReadings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace loadtest {

GaugesRead gaugesRead(const std::array<bool, 3>& read, bool oneGauge)
{
    // With one gauge only the first flag counts: {true, false, false} is All there, but Some with
    // three gauges.
    const std::ptrdiff_t used = oneGauge ? 1 : std::ssize(read);
    const std::ptrdiff_t count = std::count(read.begin(), read.begin() + used, true);
    if (count == 0)
        return GaugesRead::None;
    return count == used ? GaugesRead::All : GaugesRead::Some;
}

ReadingsInUse readingsInUse(const std::vector<StoredReading>& rows, bool oneGauge)
{
    ReadingsInUse inUse;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        switch (gaugesRead(rows[i].gaugeRead, oneGauge)) {
        case GaugesRead::None:
            break;
        case GaugesRead::Some:
            // Drops the readings gathered so far and gives the row's place counted from 0.
            return {{}, static_cast<int>(i)};
        case GaugesRead::All:
            inUse.readings.push_back(rows[i].values);
            break;
        }
    }
    return inUse;
}

} // namespace loadtest

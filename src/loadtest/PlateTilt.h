#pragma once

#include "loadtest/Reading.h"
#include "loadtest/TestSetup.h"

#include <vector>

namespace loadtest {

// The largest tilt of the plate during the test in percent, from the three gauges on their
// triangle; 0 for one gauge. Throws the overflow error when a tilt leaves the single range.
float largestTilt(const TestSetup& setup, const std::vector<Reading>& readings);

} // namespace loadtest

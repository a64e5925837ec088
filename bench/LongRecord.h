#pragma once

#include "loadtest/Reading.h"
#include "loadtest/TestSetup.h"

#include <vector>

namespace bench {

// A long three-gauge test of 5,000 readings in 50 stages of 100 that evaluates: 25 stages of
// first loading up to 0.25 MN/m², 10 of unloading down to 0.06, 15 of reloading up to 0.21;
// the gauges settle with the load and drift apart slowly.
loadtest::TestSetup longRecordSetup();
std::vector<loadtest::Reading> longRecordReadings();

} // namespace bench

#pragma once

#include "loadtest/Reading.h"
#include "loadtest/TestSetup.h"

#include <vector>

namespace platform {
class Connection;
}

namespace bench {

// A long three-gauge test that evaluates, its readings in 50 stages of ten minutes each: 25
// stages of first loading up to 0.25 MN/m², 10 of unloading down to 0.06, 15 of reloading up to
// 0.21; the gauges settle with the load and drift apart slowly. At least two readings a stage.
loadtest::TestSetup longRecordSetup();
std::vector<loadtest::Reading> longRecordReadings(int count);

// One long record for each of the reading counts, its id the count, none of them active.
void storeLongRecords(platform::Connection& connection);
// Makes the long record of the count the one active record, the one an evaluation takes.
void activateLongRecord(platform::Connection& connection, int count);

} // namespace bench

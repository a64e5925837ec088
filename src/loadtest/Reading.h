#pragma once

namespace loadtest {

// One row of readings: the load, the minutes since the stage began and the three dial gauges.
struct Reading {
    float Q = 0;
    float DET = 0;
    float S1 = 0;
    float S2 = 0;
    float S3 = 0;
};

} // namespace loadtest

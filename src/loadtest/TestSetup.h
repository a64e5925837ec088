#pragma once

namespace loadtest {

// The set-up of one plate load test and its evaluation presets, as its E1 row holds them.
struct TestSetup {
    float D = 0;     // plate diameter, mm
    bool M1 = false; // true: one dial gauge on a lever arm; false: three gauges on a triangle
    float A1A2 = 0;  // lever ratio of the one-gauge set-up
    float UAB = 0;   // side of the gauge triangle, mm
    float QEV11 = 0; // Ev1 evaluation between these loads, MN/m²
    float QEV12 = 0;
    float QEV21 = 0; // Ev2 evaluation between these loads, MN/m²
    float QEV22 = 0;
    float UF = 0; // dial units per mm
};

} // namespace loadtest

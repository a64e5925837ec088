#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace pages {

// The stage results of a record by stage index I1, from 0 to the highest index; an index
// without a row holds zeros.
struct StageArrays {
    std::vector<float> LST;  // stage number
    std::vector<float> NRBE; // loading cycle: 0 first loading, 1 unloading, 2 reloading …
    std::vector<float> Q;    // load, MN/m²
    std::vector<float> S;    // settlement at the end of the stage, mm
    std::vector<float> KM;   // creep within the stage, mm

    explicit StageArrays(int16_t highestIndex = 0);
    int16_t highestIndex() const { return static_cast<int16_t>(Q.size() - 1); }
};

// What the single-test page reads of its record when it loads: general data (E1), results
// (A1) and stages (A2). Missing rows and empty values read as zeros.
struct SingleTestValues {
    int32_t ID = 0;
    QString KEN;                                      // identifier
    QString KOM;                                      // comment
    bool BONEU = false;                               // recompute flag: derive the diagrams' ranges from the data
    float D = 0;                                      // plate diameter, mm
    bool M1 = false;                                  // one dial gauge on a lever; three gauges otherwise
    float A1A2 = 0;                                   // lever ratio a1/a2
    float UAB = 0;                                    // gauge distance, mm
    float QV = 0;                                     // preload, MN/m²
    float QEV11 = 0, QEV12 = 0, QEV21 = 0, QEV22 = 0; // load bounds of Ev1 and Ev2, MN/m²
    float EV1 = 0, KS1 = 0, EV2 = 0, KS2 = 0, EV21 = 0, KMAX = 0;
    StageArrays stages;
};

} // namespace pages

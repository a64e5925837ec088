#pragma once

#include "support/TestRecords.h"

#include <vector>

namespace platform {
class Connection;
}

// One stage result row of A2.
struct StageRow {
    int i1;
    float lst, nrbe, q, s, km;
};

// A record as the evaluation leaves it: general data in E1, results in A1, stages in A2.
struct EvaluatedRecord {
    TestRecord general;
    bool boneu = true;
    float ev1 = 0, ks1 = 0, ev2 = 0, ks2 = 0, ev21 = 0, kmax = 0;
    std::vector<StageRow> stages;
};

// A first loading, unloading and reloading of a three-gauge test on a 300 mm plate: largest
// load 0.32 MN/m², largest settlement 2.7 mm.
EvaluatedRecord sampleRecord();
// A first loading of n stages of rising load, settling from 5.07 mm in steps of 0.07 mm.
EvaluatedRecord recordWithStages(int n);

void storeEvaluatedRecord(platform::Connection& connection, const EvaluatedRecord& record);

#pragma once

#include "loadtest/Reading.h"
#include "loadtest/TestSetup.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Connection;
}

// Writes a test record in one transaction, as the input form stores it: its E1 row (active or
// not) and one E2 row per reading numbered from 0; a one-gauge record has Null S2 and S3. Its A1
// row is created as Calculate First creates it before the evaluation.
void storeRecord(platform::Connection& connection, int32_t id, const loadtest::TestSetup& setup,
                 const std::vector<loadtest::Reading>& readings, bool active = true);

// One stored result row, read back by column name.
struct StoredResults {
    std::optional<double> EV1, KS1, EV2, KS2, EV21, KMAX;
};
struct StoredStage {
    int I1;
    double LST, NRBE, Q, S, KM;
};

std::optional<StoredResults> storedResults(platform::Connection& connection, int32_t id);
std::vector<StoredStage> storedStages(platform::Connection& connection, int32_t id);

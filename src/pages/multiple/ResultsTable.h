#pragma once

#include "drawing/clsTABELLE.h"
#include "platform/Value.h"

#include <QString>
#include <array>
#include <vector>

namespace pages {

// What the results table shows of one record: its identifier and its results EV1, KS1, EV2,
// KS2 and EV21 as read, Empty where the record has no value.
struct RecordResults {
    QString KEN;
    std::array<platform::Value, 5> values;
};

// The three sections of the results table, cells indexed by column and then by row.
struct ResultsTableCells {
    drawing::clsTABELLE::Cells header; // titles and units
    drawing::clsTABELLE::Cells body;   // one row per record
    drawing::clsTABELLE::Cells footer; // mean, standard deviation, coefficient of variation
};

// The table's contents. A missing value shows "-" and is left out of its column's statistics.
// In the reloading columns (EV2, KS2, EV21) a 0 means "not evaluated" (see KEPT.md): it shows "-" and makes
// all three statistics of that column "-". A statistic that cannot be formed (no values, or a
// coefficient of variation about a mean of 0) shows "-".
ResultsTableCells resultsTable(const std::vector<RecordResults>& records);

} // namespace pages

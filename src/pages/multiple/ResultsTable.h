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

// The table's contents. A value the record does not have shows "-", and so does a 0 in the
// reloading columns (EV2, KS2, EV21), where it means "not evaluated" (see KEPT.md). A column that
// shows a "-" shows "-" as its three statistics. A coefficient of variation about a mean of 0
// cannot be formed and shows "-" too.
ResultsTableCells resultsTable(const std::vector<RecordResults>& records);

} // namespace pages

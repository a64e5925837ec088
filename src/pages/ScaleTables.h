#pragma once

#include <vector>

namespace pages {

// The candidate values a diagram chooses an axis range from: minima and spans, and for span i
// its tick intervals, grid divisions and label divisions at index i.
struct ScaleTable {
    std::vector<double> minima;
    std::vector<double> spans;
    std::vector<double> ticks;
    std::vector<double> grids;
    std::vector<double> labels;
};

// Load and settlement axes: 0 to 100, spans 0.5 to 100.
const ScaleTable& loadSettlementScale();
// Creep axes: minima -5 to 50, spans 0.05 to 50 mm.
const ScaleTable& creepScale();

} // namespace pages

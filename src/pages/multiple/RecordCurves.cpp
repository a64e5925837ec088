/*
 * Picks symbols and line styles that keep several records' curves apart, and gathers value ranges
 * that start from 0.
 */
#include "pages/multiple/RecordCurves.h"

#include "pages/CurveStyles.h"

#include <algorithm>

namespace pages {

// Positions 1 to 7 give 0 to 6; position 8 gives 0 again.
int16_t recordSymbol(int position) { return static_cast<int16_t>((position - 1) % 7); }

std::vector<int16_t> carriedSegmentStyles(const std::vector<float>& loads, int16_t carried)
{
    std::vector<int16_t> styles = stageSegmentStyles(loads);
    // Stops at the first change of load: for 0, 0, 50, 50 only segment 0 takes the carried style.
    for (std::size_t k = 0; k < styles.size() && loads[k + 1] == loads[k]; ++k)
        styles[k] = carried;
    return styles;
}

std::optional<int16_t> overlaidCycleStyle(float cycle)
{
    constexpr float lastCycleOfItsOwn = 20;
    // The range tests come first, so a huge value is not cast to int; 2.5 fails the last test.
    if (cycle < 0 || cycle > lastCycleOfItsOwn || cycle != static_cast<float>(static_cast<int>(cycle)))
        return std::nullopt;
    return static_cast<int>(cycle) % 2 == 0 ? solidLine : dottedLine;
}

void RangeWithZero::include(float value)
{
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

void RangeWithZero::include(const std::vector<float>& values)
{
    for (const float value : values)
        include(value);
}

} // namespace pages

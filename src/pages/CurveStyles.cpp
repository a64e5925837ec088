/*
 * Chooses solid or dotted for the parts of a curve. Both functions carry the last style forward
 * where a stage sets none, so their results depend on the stage order.
 */
#include "pages/CurveStyles.h"

#include <cmath>

namespace pages {

std::vector<int16_t> stageSegmentStyles(const std::vector<float>& loads)
{
    std::vector<int16_t> styles;
    int16_t style = solidLine;
    // Loads 1, 2, 2, 1 give solid, solid, dotted. Fewer than two loads give no segment.
    for (std::size_t i = 1; i < loads.size(); ++i) {
        if (loads[i] > loads[i - 1])
            style = solidLine;
        else if (loads[i] < loads[i - 1])
            style = dottedLine;
        styles.push_back(style);
    }
    return styles;
}

std::vector<CreepCycle> creepCycles(const std::vector<float>& cycleNumbers)
{
    std::vector<CreepCycle> cycles;
    if (cycleNumbers.empty())
        return cycles;
    int16_t style = solidLine;
    // Numbers 0, 0, 1 give cycle 0 with stages 0 and 1, then cycle 1 with stage 2.
    const double lastCycle = std::nearbyint(double(cycleNumbers.back()));
    for (double b = 0; b <= lastCycle; ++b) {
        CreepCycle cycle;
        for (std::size_t i = 0; i < cycleNumbers.size(); ++i) {
            const float number = cycleNumbers[i];
            if (double(number) != b)
                continue;
            cycle.stages.push_back(static_cast<int>(i));
            if (number >= 0 && number <= 9 && number == std::floor(number))
                style = static_cast<int>(number) % 2 == 0 ? solidLine : dottedLine;
        }
        cycle.style = style;
        if (!cycle.stages.empty())
            cycles.push_back(cycle);
    }
    return cycles;
}

} // namespace pages

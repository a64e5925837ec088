#pragma once

#include <cstdint>
#include <vector>

namespace pages {

// Line styles of the figures' curves: 0 solid, 2 dotted.
inline constexpr int16_t solidLine = 0;
inline constexpr int16_t dottedLine = 2;

// The style of each stage segment of the load-settlement curve, for the segment ending at
// stage 1, 2 … n: solid where the load rises, dotted where it falls, and where it stays the
// style of the segment before (solid for the first, which follows the preload segment).
std::vector<int16_t> stageSegmentStyles(const std::vector<float>& loads);

// One polyline of the creep plot: the stages of one loading cycle in stage order, drawn in the
// style set last while its stages were visited.
struct CreepCycle {
    std::vector<int> stages;
    int16_t style = solidLine;

    bool operator==(const CreepCycle&) const = default;
};

// The cycle polylines of the creep plot: cycles 0 up to the last stage's cycle number (taken to
// the nearest whole number), each with the stages whose cycle number equals it exactly; a cycle
// without stages gives none. Cycles 0 to 9 have their own style (even solid, odd dotted);
// a higher cycle keeps the style set before it.
std::vector<CreepCycle> creepCycles(const std::vector<float>& cycleNumbers);

} // namespace pages

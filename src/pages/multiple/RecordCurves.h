#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pages {

// The point symbol of the record at list position p (counted from 1), which also gives its
// curves' colour: the seven symbol types in turn, however many records the page shows.
int16_t recordSymbol(int position);

// The style of each stage segment of one record's load-settlement curve when the curves of
// several records are drawn one after the other: as on a single curve, except that equal loads
// at the start of the record keep the style carried over from the segment drawn before.
std::vector<int16_t> carriedSegmentStyles(const std::vector<float>& loads, int16_t carried);

// The line style of a creep cycle when the curves of several records are overlaid: even cycles
// up to 20 solid, odd ones up to 19 dotted; a higher cycle has none of its own and keeps the
// style set before it.
std::optional<int16_t> overlaidCycleStyle(float cycle);

// The least and greatest of the values and 0.
struct RangeWithZero {
    float minimum = 0;
    float maximum = 0;

    void include(float value);
    void include(const std::vector<float>& values);
};

} // namespace pages

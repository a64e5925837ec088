/*
 * Numbers rows in turn: rowValues carries levels past their maximum and returns the counters, then
 * countOn steps the deepest level.
 */
#include "grid/RunningIndex.h"

#include "platform/RuntimeError.h"

#include <limits>

namespace grid {

RunningIndex::RunningIndex(int levels, std::array<int16_t, 3> starts, int16_t maximum2, int16_t maximum3)
    : levels_(levels), starts_(starts), counters_(starts), maximum2_(maximum2), maximum3_(maximum3)
{
}

void RunningIndex::increment(int16_t& counter)
{
    if (counter == std::numeric_limits<int16_t>::max())
        throw platform::RuntimeError(platform::err::Overflow);
    ++counter;
}

std::array<int16_t, 3> RunningIndex::rowValues()
{
    int16_t& level1 = counters_[0];
    int16_t& level2 = counters_[1];
    int16_t& level3 = counters_[2];
    if (levels_ == 2 && maximum2_ < level2) {
        level2 = starts_[1];
        increment(level1);
    }
    // Level 3 goes first, since its carry can push level 2 over. With zero starts and both maxima
    // 1, the counters 0, 1, 2 become 0, 2, 0 and then 1, 0, 0.
    if (levels_ == 3 && maximum3_ < level3) {
        level3 = starts_[2];
        increment(level2);
        if (maximum2_ < level2) {
            level2 = starts_[1];
            increment(level1);
        }
    }
    return counters_;
}

void RunningIndex::countOn() { increment(counters_[levels_ - 1]); }

} // namespace grid

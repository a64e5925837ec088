#pragma once

#include <array>
#include <cstdint>

namespace grid {

// Counts the running index of consecutive data rows over one to three levels: the deepest level
// counts up, and a level that has passed its maximum starts again and steps the level above it.
// Level 1 has no maximum. A counter that would pass 32767 raises the overflow error.
class RunningIndex {
public:
    RunningIndex(int levels, std::array<int16_t, 3> starts, int16_t maximum2, int16_t maximum3);

    // The index values of the row to write, once the levels that passed their maximum have
    // started again; entries beyond the level count are unused.
    std::array<int16_t, 3> rowValues();
    // After a row is written the deepest level counts on, so the row that holds 32767 there is
    // the one that overflows.
    void countOn();

private:
    static void increment(int16_t& counter);

    int levels_;
    std::array<int16_t, 3> starts_;
    std::array<int16_t, 3> counters_;
    int16_t maximum2_;
    int16_t maximum3_;
};

} // namespace grid

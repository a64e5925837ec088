#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace drawing {

// The caller's candidates for one axis: lower bounds, range widths and per width the number of
// tick intervals, grid divisions and label divisions. A list that was never given is empty.
struct AxisCandidates {
    std::optional<std::vector<double>> minima;
    std::optional<std::vector<double>> widths;
    std::optional<std::vector<double>> ticks;
    std::optional<std::vector<double>> grids;
    std::optional<std::vector<double>> labels;
};

// The ticks and divisions the automatic range gives one axis. Values on a logarithmic axis are
// logarithms. No ticks when the candidates are incomplete, the tick count is not positive or a
// logarithmic axis starts at or below 0.
struct AxisTicks {
    std::vector<float> values;        // t(0) ... t(n)
    int16_t count = 0;                // n, the number of tick intervals
    std::vector<float> gridPositions; // g(0) ... g(c), logarithmic axis only
    int16_t gridDivisions = 0;
    int16_t labelDivisions = 0;
};

struct AxisRangeRequest {
    int16_t runMode = 0; // 1 and -1 start from the data alone; 1 and 2 keep the snapped maximum
    bool minimumFromData = false;
    bool maximumFromData = false;
    int16_t kind = 0; // 0 linear, 1 logarithmic
    const std::vector<float>* data = nullptr;
};

// Fits one axis to the data and the candidate lists: the bounds snap to the candidate minima,
// the width to the candidate widths, and the ticks follow the width's counts.
class AxisRange {
public:
    // Updates minimum and maximum; throws the subscript error for an empty data list that a
    // bound is taken from.
    static AxisTicks fit(const AxisRangeRequest& request, float& minimum, float& maximum,
                         const AxisCandidates& candidates);

    // Whether the width between two bounds counts as the candidate width: it is the difference of
    // the bounds held as singles, taken in single precision, or a candidate rounded to a single,
    // and may lie that much off the candidate it stands for. A range stored from a fit is so
    // fitted to its own candidate again.
    static bool countsAsWidth(float width, double candidate, float minimum, float maximum);

    // Base-10 logarithm in single precision; 0 for zero and negative values.
    static float LOG10(double x);

private:
    static AxisTicks fitLinear(const AxisRangeRequest& request, float& minimum, float& maximum,
                               const AxisCandidates& candidates);
    static AxisTicks fitLogarithmic(const AxisRangeRequest& request, float& minimum, float& maximum,
                                    const AxisCandidates& candidates);
};

} // namespace drawing

#pragma once

#include "platform/Value.h"

#include <optional>
#include <vector>

namespace drawing {

// Mean, sample standard deviation and coefficient of variation (a plain ratio) of a column. A
// statistic that cannot be formed is missing instead of failing: all three for an empty column,
// the coefficient when the mean is 0. The pages and the tables show a missing one as "-".
struct ColumnStatistics {
    std::optional<float> mean;
    std::optional<float> standardDeviation;
    std::optional<float> coefficientOfVariation;
};

// One pass in single precision, as the printed tables have always computed it: the sums are
// kept as singles and the spread is the sum of squares less n times the squared mean, so large
// values with a small spread lose digits the same way. More than 32767 values overflow (error 6).
// Both are kept on purpose (see KEPT.md).
ColumnStatistics STATISTIK(const std::vector<float>& values);

// The three as a footer column shows them: mean, deviation and coefficient, "-" for a missing one.
std::vector<platform::Value> shownStatistics(const ColumnStatistics& statistics);

} // namespace drawing

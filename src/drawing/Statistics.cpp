/*
 * Forms the three figures of a column in one pass and turns them into cell values. For 1, 2 and 3
 * the sums are 6 and 14, the mean 2, the spread 2, the deviation 1 and the coefficient 0.5.
 */
#include "drawing/Statistics.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace drawing {

ColumnStatistics STATISTIK(const std::vector<float>& values)
{
    // Must come before the cast below, which would otherwise change a larger count.
    if (values.size() > size_t(std::numeric_limits<int16_t>::max()))
        throw platform::RuntimeError(platform::err::Overflow);
    ColumnStatistics result;
    const auto n = int16_t(values.size());
    if (n == 0)
        return result;
    float sum = 0, sumOfSquares = 0;
    for (const float v : values) {
        sum += v;
        sumOfSquares = float(sumOfSquares + double(v) * v);
    }
    const float mean = sum / n;
    const double spread = double(sumOfSquares) - n * double(mean) * double(mean);
    // Rounding can push the spread of nearly equal values below 0, where the root is undefined; a
    // single value would divide by 0. Both give a deviation of 0.
    const float deviation = spread > 0 && n > 1 ? float(std::sqrt(spread / (n - 1))) : 0.0f;
    result.mean = mean;
    result.standardDeviation = deviation;
    if (mean != 0)
        result.coefficientOfVariation = deviation / mean;
    return result;
}

std::vector<platform::Value> shownStatistics(const ColumnStatistics& statistics)
{
    std::vector<platform::Value> shown;
    for (const std::optional<float>& statistic :
         {statistics.mean, statistics.standardDeviation, statistics.coefficientOfVariation})
        shown.push_back(statistic ? platform::Value::fromSingle(*statistic)
                                  : platform::Value::fromText(QStringLiteral("-")));
    return shown;
}

} // namespace drawing

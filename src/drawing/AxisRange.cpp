#include "drawing/AxisRange.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawing {

namespace {

using List = std::vector<double>;

int16_t countOf(double entry) { return platform::toInt16(platform::Value::fromDouble(entry)); }

float power(int e) { return float(std::pow(10.0, e)); }

// Snaps a lower bound down to the candidate at or below it; a bound at or beyond the last stays.
void snapDown(float& bound, const List& minima)
{
    for (size_t k = 1; k < minima.size(); ++k) {
        if (minima[k - 1] <= bound && bound < minima[k]) {
            bound = float(minima[k - 1]);
            return;
        }
    }
}

// Snaps an upper bound up to the candidate at or above it; a bound at or below the first stays.
void snapUp(float& bound, const List& minima)
{
    for (size_t k = 1; k < minima.size(); ++k) {
        if (minima[k - 1] < bound && bound <= minima[k]) {
            bound = float(minima[k]);
            return;
        }
    }
}

// Snaps the bounds taken from the data to the candidate minima, holding them between the first
// and the last candidate. True when the maximum lay beyond the last one and was cut back to it.
bool snapDataBounds(const AxisRangeRequest& request, float& minimum, float& maximum, const List& minima)
{
    bool maximumCut = false;
    if (request.minimumFromData) {
        if (minimum < minima.front())
            minimum = float(minima.front());
        else
            snapDown(minimum, minima);
    }
    if (request.maximumFromData) {
        if (maximum > minima.back()) {
            maximum = float(minima.back());
            maximumCut = true;
        } else {
            snapUp(maximum, minima);
        }
    }
    return maximumCut;
}

bool complete(const AxisCandidates& c, size_t countsNeeded)
{
    return c.minima && !c.minima->empty() && c.ticks && c.ticks->size() >= countsNeeded && c.grids
        && c.grids->size() >= countsNeeded && c.labels && c.labels->size() >= countsNeeded;
}

void boundsFromData(const AxisRangeRequest& request, float& minimum, float& maximum)
{
    if (!request.minimumFromData && !request.maximumFromData)
        return;
    if (!request.data || request.data->empty())
        throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
    const std::vector<float>& data = *request.data;
    const bool fresh = request.runMode == 1 || request.runMode == -1;
    if (request.minimumFromData) {
        if (fresh)
            minimum = data.front();
        for (float v : data)
            if (!(v >= minimum))
                minimum = v;
    }
    if (request.maximumFromData) {
        if (fresh)
            maximum = data.front();
        for (float v : data)
            if (v > maximum)
                maximum = v;
    }
}

// The first exponent from -10 to 10 whose power lies above the bound (11 when none does).
int firstDecadeAbove(float bound)
{
    for (int e = -10; e <= 10; ++e)
        if (power(e) > bound)
            return e;
    return 11;
}

// Decades from the lower bound to the upper one: LOG10(min), e1, e1 + 1, ..., LOG10(max).
std::vector<float> decades(float minimum, float maximum)
{
    const int e1 = firstDecadeAbove(minimum);
    std::vector<float> values{AxisRange::LOG10(minimum)};
    for (int e = e1; e <= 10 && power(e) <= maximum; ++e)
        values.push_back(float(e));
    values.push_back(AxisRange::LOG10(maximum));
    return values;
}

// Marks 1 to 9 of every decade between the bounds.
std::vector<float> decadeMarks(float minimum, float maximum)
{
    const int e1 = firstDecadeAbove(minimum);
    int jmin = 10;
    for (int m = 1; m <= 9; ++m) {
        if (float(m * std::pow(10.0, e1 - 1)) >= minimum) {
            jmin = m;
            break;
        }
    }
    int e = e1;
    while (e <= 10 && !(power(e) > maximum))
        ++e;
    const int e2 = e > e1 ? e - 1 : e1;
    int jmax = 10;
    for (int m = 1; m <= 9; ++m) {
        if (float(m * std::pow(10.0, e2)) >= maximum) {
            jmax = m;
            break;
        }
    }
    std::vector<float> values{AxisRange::LOG10(minimum)};
    for (int m = jmin + 1; m <= 9; ++m)
        values.push_back(float(e1 - 1 + AxisRange::LOG10(m)));
    for (int decade = e1; decade <= e2 - 1; ++decade)
        for (int m = 0; m <= 9; ++m)
            values.push_back(float(decade + AxisRange::LOG10(m)));
    for (int m = 1; m <= jmax - 1; ++m)
        values.push_back(float(e2 + AxisRange::LOG10(m)));
    values.push_back(AxisRange::LOG10(maximum));
    return values;
}

} // namespace

bool AxisRange::countsAsWidth(float width, double candidate, float minimum, float maximum)
{
    // Each rounding moves a value by at most half a unit in its last place.
    const double rounding = double(std::numeric_limits<float>::epsilon())
        * (std::abs(double(minimum)) + std::abs(double(maximum)) + std::abs(candidate));
    return std::abs(width - candidate) <= rounding;
}

float AxisRange::LOG10(double x)
{
    if (x <= 0)
        return 0;
    return float(std::log(x) / std::log(10.0));
}

AxisTicks AxisRange::fit(const AxisRangeRequest& request, float& minimum, float& maximum,
                         const AxisCandidates& candidates)
{
    if (request.kind == 1)
        return fitLogarithmic(request, minimum, maximum, candidates);
    return fitLinear(request, minimum, maximum, candidates);
}

AxisTicks AxisRange::fitLinear(const AxisRangeRequest& request, float& minimum, float& maximum,
                               const AxisCandidates& candidates)
{
    AxisTicks result;
    if (!candidates.widths || candidates.widths->empty() || !complete(candidates, candidates.widths->size()))
        return result;
    const List& minima = *candidates.minima;
    const List& widths = *candidates.widths;

    boundsFromData(request, minimum, maximum);
    snapDataBounds(request, minimum, maximum, minima);

    float width = maximum - minimum;
    const auto within = [&](double candidate) {
        return width <= candidate || countsAsWidth(width, candidate, minimum, maximum);
    };
    if (within(widths.front()))
        width = float(widths.front());
    if (width >= widths.back())
        width = float(widths.back());
    size_t range = widths.size() - 1; // for a width that is not a number
    for (size_t i = 0; i < widths.size(); ++i) {
        if (within(widths[i])) {
            range = i;
            break;
        }
    }
    width = float(widths[range]);
    if (request.runMode != 1 && request.runMode != 2)
        maximum = minimum + width;

    result.gridDivisions = countOf((*candidates.grids)[range]);
    result.labelDivisions = countOf((*candidates.labels)[range]);
    result.count = countOf((*candidates.ticks)[range]);
    if (result.count <= 0)
        return result; // no ticks rather than a division by zero
    const float step = width / result.count;
    result.values.push_back(minimum);
    for (int k = 1; k <= result.count; ++k)
        result.values.push_back(result.values.back() + step);
    return result;
}

AxisTicks AxisRange::fitLogarithmic(const AxisRangeRequest& request, float& minimum, float& maximum,
                                    const AxisCandidates& candidates)
{
    AxisTicks result;
    if (!complete(candidates, 1))
        return result;
    const List& minima = *candidates.minima;

    boundsFromData(request, minimum, maximum);
    // Bounds given by the caller snap as well, unless the data's maximum had to be cut back.
    if (!snapDataBounds(request, minimum, maximum, minima)) {
        if (!request.minimumFromData)
            snapDown(minimum, minima);
        if (!request.maximumFromData)
            snapUp(maximum, minima);
    }

    const double tickMode = candidates.ticks->front();
    result.gridDivisions = countOf(candidates.grids->front());
    result.labelDivisions = countOf(candidates.labels->front());
    if (!(minimum > 0))
        return result; // a logarithm of zero or less has no ticks

    if (tickMode == 0)
        result.values = {LOG10(minimum)};
    else if (tickMode == 1)
        result.values = decades(minimum, maximum);
    else if (tickMode == 10)
        result.values = decadeMarks(minimum, maximum);
    result.count = int16_t(std::max<int>(0, int(result.values.size()) - 1));

    if (tickMode == result.gridDivisions)
        result.gridPositions = result.values;
    else if (tickMode == 10 && result.gridDivisions == 1)
        result.gridPositions = decades(minimum, maximum);
    return result;
}

} // namespace drawing

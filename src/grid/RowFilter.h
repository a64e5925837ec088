#pragma once

#include <optional>
#include <vector>

namespace grid {

// The stretch of data rows to thin out and the step whose multiples stay.
struct RowFilter {
    int firstRow = 1;
    int lastRow = 1;
    int step = 1;

    // The step that leaves about `count` rows of the stretch: (last - first) / count to the
    // nearest whole number, halves to the even neighbour, and at least 1.
    static int stepFor(int firstRow, int lastRow, double count);
    // The rows of the stretch whose number is no multiple of the step, from the last one up, so
    // that removing them in this order keeps the numbers of those still to come.
    std::vector<int> rowsToRemove() const;
};

// Asks for the first row, the last row and the reduced row count of a grid whose final row is
// `finalRow`; a refused answer is said and asked again on OK. Nothing when the user cancelled.
std::optional<RowFilter> askRowFilter(int finalRow);

} // namespace grid

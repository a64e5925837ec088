#pragma once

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
    // An answer taken as a row number or step: the nearest whole number, halves to the even one.
    static double wholeNumber(double value);
    // The rows of the stretch whose number is no multiple of the step, from the last one up, so
    // that removing them in this order keeps the numbers of those still to come.
    std::vector<int> rowsToRemove() const;
};

} // namespace grid

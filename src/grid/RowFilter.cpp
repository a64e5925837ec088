/*
 * Thins a stretch of rows by a step worked out from the wanted count.
 */
#include "grid/RowFilter.h"

#include <algorithm>
#include <cmath>

namespace grid {

int RowFilter::stepFor(int firstRow, int lastRow, double count)
{
    // Rows 1 to 10 cut to 5 give 9 / 5 = 1.8, so step 2.
    return std::max(1, int(wholeNumber((lastRow - firstRow) / count)));
}

double RowFilter::wholeNumber(double value)
{
    return std::nearbyint(value); // halves to the even neighbour
}

std::vector<int> RowFilter::rowsToRemove() const
{
    std::vector<int> rows;
    for (int row = lastRow; row >= firstRow; --row)
        if (row % step != 0)
            rows.push_back(row);
    return rows;
}

} // namespace grid

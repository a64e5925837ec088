#include "pages/ScaleTables.h"

namespace pages {

const ScaleTable& loadSettlementScale()
{
    // Irregular rows are meant: span 7 has ten intervals of 0.7, span 35 ten of 3.5, span 70
    // eight of 8.75. The grid list is two entries longer than the spans.
    static const ScaleTable table{
        {0,  0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,
         10, 15,  20, 25,  30, 35,  40, 45,  50, 60,  70, 80, 90, 100},
        {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100},
        {10, 10, 6, 8, 5, 6, 7, 8, 6, 10, 6, 10, 8, 6, 10, 6, 8, 10, 6, 10, 8, 6, 10, 6, 8, 8, 6, 10},
        std::vector<double>(30, 1),
        {5, 5, 3, 4, 5, 6, 7, 4, 3, 5, 3, 5, 4, 3, 5, 3, 4, 5, 3, 5, 4, 3, 5, 3, 4, 4, 3, 5},
    };
    return table;
}

const ScaleTable& creepScale()
{
    // Span 0.35 labels its two ends only (seven intervals, one label division).
    static const ScaleTable table{
        {-5,    -4.5, -4,    -3.5, -3,    -2.5, -2,    -1.5, -1,    -0.9, -0.8, -0.7, -0.6, -0.5,
         -0.45, -0.4, -0.35, -0.3, -0.25, -0.2, -0.15, -0.1, -0.05, 0,    0.05, 0.1,  0.15, 0.2,
         0.25,  0.3,  0.35,  0.4,  0.45,  0.5,  0.6,   0.7,  0.8,   0.9,  1,    1.5,  2,    2.5,
         3,     3.5,  4,     4.5,  5,     6,    7,     8,    9,     10,   20,   30,   40,   50},
        {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1,  1.5,
         2,    2.5, 3,    3.5, 4,    4.5, 5,    6,   7,    8,   9,   10,  20,  30,  40, 50},
        {5, 4, 6, 8, 5, 6, 7, 8, 6, 10, 6, 10, 8, 6, 10, 6, 8, 10, 6, 10, 8, 6, 10, 6, 8, 8, 6, 10, 4, 4, 4, 4},
        std::vector<double>(34, 1),
        {5, 2, 3, 4, 5, 3, 1, 4, 3, 5, 3, 5, 4, 3, 5, 3, 4, 5, 3, 5, 4, 3, 5, 3, 4, 4, 3, 5, 2, 2, 2, 2},
    };
    return table;
}

} // namespace pages

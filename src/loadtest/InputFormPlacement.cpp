#include "loadtest/InputFormPlacement.h"

namespace loadtest {

InputFormPlacement placeInputForm(double innerWidth, double headerHeight, double tabWidth)
{
    InputFormPlacement placement;
    placement.tabTop = 1.5 * headerHeight;
    placement.tabLeft = (innerWidth - tabWidth) / 2;
    // For a header height of 100 the tabs start at 150 and the header at 35, leaving a gap of 15.
    placement.headerTop = placement.tabTop - 1.15 * headerHeight;
    placement.headerLeft = placement.tabLeft;
    return placement;
}

} // namespace loadtest

#pragma once

namespace loadtest {

// Where the input form puts its header frame and its tab control, in twips of the form's inner
// area: the tab control centred across the form, below a gap of half a header's height, and the
// header frame just above it at the same left edge. Sizes never change.
struct InputFormPlacement {
    double tabLeft = 0;
    double tabTop = 0;
    double headerLeft = 0;
    double headerTop = 0;
};

InputFormPlacement placeInputForm(double innerWidth, double headerHeight, double tabWidth);

} // namespace loadtest

#pragma once

#include "grid/RowFilter.h"

#include <optional>

namespace grid {

// Asks for the first row, the last row and the reduced row count of a grid whose final row is
// `finalRow`; a refused answer is said and asked again on OK. Nothing when the user cancelled.
std::optional<RowFilter> askRowFilter(int finalRow);

} // namespace grid

#pragma once

namespace data {

// What becomes of the rows of a selection beyond the last value a write stores.
enum class FurtherRows { Delete, Keep };

} // namespace data

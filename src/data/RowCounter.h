#pragma once

#include "platform/RuntimeError.h"

#include <cstddef>

namespace data {

// Rows and array elements are counted in 16-bit integers, as the stored files number them (see
// KEPT.md): 32767 is the highest count a counter holds, and counting past it overflows.
inline constexpr int lastCountedRow = 32767;
inline constexpr std::size_t lastCountedElement = lastCountedRow;

// The count, when a counter holds it; otherwise the overflow error.
inline int countedRows(int count)
{
    if (count > lastCountedRow)
        throw platform::RuntimeError(platform::err::Overflow);
    return count;
}

} // namespace data

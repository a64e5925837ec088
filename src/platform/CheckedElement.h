#pragma once

#include "platform/RuntimeError.h"

#include <cstddef>
#include <vector>

namespace platform {

// Element i of the list; an index outside it is error 9 (subscript out of range), as an array
// index outside its bounds is on the original platform.
template <class T>
const T& element(const std::vector<T>& list, int i)
{
    if (i < 0 || std::size_t(i) >= list.size())
        throw RuntimeError(err::SubscriptOutOfRange);
    return list[std::size_t(i)];
}

} // namespace platform

#pragma once

#include "platform/RuntimeError.h"

#include <cstddef>

namespace platform {

// Element i of a list; an index outside it is error 9 (subscript out of range), as an array
// index outside its bounds is on the original platform.
template <class List>
const typename List::value_type& element(const List& list, int i)
{
    if (i < 0 || std::size_t(i) >= std::size_t(list.size()))
        throw RuntimeError(err::SubscriptOutOfRange);
    return list[typename List::size_type(i)];
}

} // namespace platform

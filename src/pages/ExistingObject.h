#pragma once

#include "platform/RuntimeError.h"

#include <memory>

namespace pages {

// A page's figure or table object as a step uses it: one a failed step never made is error 91,
// reported by that step's trap like any other.
template <typename Object>
Object& existing(const std::unique_ptr<Object>& object)
{
    if (!object)
        throw platform::RuntimeError(platform::err::ObjectNotSet);
    return *object;
}

} // namespace pages

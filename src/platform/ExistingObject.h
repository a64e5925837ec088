#pragma once

#include "platform/RuntimeError.h"

#include <memory>

namespace platform {

// The object a pointer refers to; a pointer never set, or set to nothing, is error 91 for the
// caller's error handling, as using such an object variable is on the original platform.
template <typename Object>
Object& existing(Object* object)
{
    if (!object)
        throw RuntimeError(err::ObjectNotSet);
    return *object;
}

template <typename Object>
Object& existing(const std::unique_ptr<Object>& object)
{
    return existing(object.get());
}

} // namespace platform

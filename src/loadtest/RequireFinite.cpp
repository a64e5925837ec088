/*
 * Throws the overflow error for infinities and NaN alike; finite values pass through unchanged.
 */
#include "loadtest/RequireFinite.h"

#include "platform/RuntimeError.h"

#include <cmath>

namespace loadtest {

float requireFinite(float value)
{
    if (!std::isfinite(value))
        throw platform::RuntimeError(platform::err::Overflow);
    return value;
}

} // namespace loadtest

#pragma once

#include "platform/RuntimeError.h"

#include <functional>

// The run-time error number a call raises, 0 when it returns.
inline int errorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

#pragma once

namespace loadtest {

// A result that left the single-precision range is the platform's overflow error, never a
// value to store.
float requireFinite(float value);

} // namespace loadtest

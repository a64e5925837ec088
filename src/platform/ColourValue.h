#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// Colours travel through the program as one number, red + 256 * green + 65536 * blue, as the
// original platform kept them; these convert a non-negative such value to and from a QColor.
inline QColor toQColor(int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

inline int32_t colourValue(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

} // namespace platform

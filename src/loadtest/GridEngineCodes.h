#pragma once

#include <cstdint>

// The codes the grid engine's BEARBEITEN and EINFUEGEN take besides typed characters.
namespace loadtest::engineCode {
inline constexpr int16_t Enter = 13;       // BEARBEITEN: append a row; EINFUEGEN: commit the editor
inline constexpr int16_t OpenOrCommit = 0; // BEARBEITEN: open the editor; EINFUEGEN: commit it
inline constexpr int16_t Clipboard = -1;   // BEARBEITEN: copy; EINFUEGEN: paste
inline constexpr int16_t FillHandle = -2;  // BEARBEITEN: the fill pointer; EINFUEGEN: the fill
} // namespace loadtest::engineCode

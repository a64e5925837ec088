#pragma once

#include <functional>

namespace platform {
class ErrorTrap;
}

namespace pages {

// Runs steps that store figure settings with their writes gathered into one commit, which is made
// whether the steps ran to the end or the user left them, as each write would have been. Every
// drawing resets a figure's scales and computes them again, and a print job stores the paper's
// scales and then the screen's once more: writes that come to what was stored leave the file
// untouched. Nested runs commit with the outermost.
void withSettingsInOneCommit(platform::ErrorTrap& trap, const std::function<void()>& steps);

} // namespace pages

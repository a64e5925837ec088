/*
 * Passes size and weight unchanged to the platform's function.
 */
#include "shell/ArialFont.h"

#include "platform/ArialFont.h"

namespace shell {

QFont arialFont(double points, bool bold) { return platform::arialFont(points, bold); }

} // namespace shell

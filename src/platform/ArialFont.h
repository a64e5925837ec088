#pragma once

#include <QFont>

namespace platform {

// The windows' captions, frames and lists are set in Arial (its metric twin on this platform).
QFont arialFont(double points, bool bold = false);

} // namespace platform

#pragma once

#include <QFont>

namespace shell {

// The windows' captions are all set in Arial (its metric twin on this platform).
QFont arialFont(double points, bool bold = false);

} // namespace shell

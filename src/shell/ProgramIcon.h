#pragma once

#include <QIcon>

namespace shell {

// The program's own icon, for the title bars, the task bar and the system menu of a maximised
// form: a load plate pressed onto the ground.
QIcon programIcon();

} // namespace shell

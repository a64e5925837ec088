#pragma once

#include "platform/Value.h"

#include <QString>

// How the two exchange dialogs show a stored text in their lists.
namespace exchange {

// A stored text as a list shows it: no value is the empty text.
QString listText(const platform::Value& value);

} // namespace exchange

#pragma once

#include "platform/Value.h"

#include <QString>

class QFont;

// What the two exchange dialogs share of their look and texts.
namespace exchange {

// The dialogs' frames and lists are set in Arial (its metric twin on this platform).
QFont arialFont(double points, bool bold = false);

// A stored text as a list shows it: no value is the empty text.
QString listText(const platform::Value& value);

} // namespace exchange

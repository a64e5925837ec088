#pragma once

#include <QStringList>

class QWidget;

// The captions of a window's one-line labels (plain or rich text), check boxes, option buttons and
// push buttons that are wider than the room their control gives them in the control's own font
// and style, each as "name: caption needs N px, has M px". Empty when every caption shows whole.
QStringList cutCaptions(const QWidget& window);

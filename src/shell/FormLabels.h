#pragma once

#include <QString>

class QFont;
class QLabel;
class QPixmap;
class QWidget;

namespace shell {

// The labels of the start page and the info box: a text in its font, or a picture stretched to
// the label's size.
QLabel* textLabel(QWidget* parent, const QString& name, const QFont& font);
QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& picture);

} // namespace shell

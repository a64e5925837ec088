/*
 * Makes each label a child of the given parent, which then owns and deletes it.
 */
#include "shell/FormLabels.h"

#include <QLabel>

namespace shell {

QLabel* textLabel(QWidget* parent, const QString& name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    // Without this the picture would keep its own size whatever the label's.
    label->setScaledContents(true);
    return label;
}

} // namespace shell

/*
 * Clicked items pass straight on as Click; a key press emits it only if the selected items differ
 * once handled.
 */
#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QList>

namespace platform {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &ListBox::Click);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QList<QListWidgetItem*> before = selectedItems();
    QListWidget::keyPressEvent(event);
    if (selectedItems() != before)
        emit Click();
}

} // namespace platform

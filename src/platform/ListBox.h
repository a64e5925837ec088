#pragma once

#include <QListWidget>

class QKeyEvent;

namespace platform {

// A list box whose Click comes as the platform's does: for every click on an item, the one on
// the item already selected included, and for every key that changes the selection.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform

#include "exchange/FolderList.h"

#include "exchange/FolderPaths.h"
#include "platform/CommandGuard.h"

#include <QDir>

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    // Opening an entry refills the list; inside a running command it is dropped before that, so
    // the list keeps showing the folder the dialog works with.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString folder = item->data(Qt::UserRole).toString();
        platform::runUserEvent([&] { setPath(folder); });
    });
}

void FolderList::setPath(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(folder);
    if (cleaned == path_)
        return;
    path_ = cleaned;
    clear();
    for (const exchange::FolderEntry& entry : exchange::folderEntries(path_)) {
        auto* item = new QListWidgetItem(QString(entry.depth * 2, u' ') + entry.name, this);
        item->setData(Qt::UserRole, entry.path);
        if (entry.path == path_)
            setCurrentItem(item);
    }
    emit Change();
}

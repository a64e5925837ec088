#include "exchange/FolderList.h"

#include "exchange/FolderPaths.h"

#include <QDir>

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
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

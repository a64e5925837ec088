#pragma once

#include <QListWidget>
#include <QString>

// A folder list: the current folder with the folders above it and the folders inside it.
// Opening an entry (double click or Enter) makes it the current folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    const QString& Path() const { return path_; }
    // Reads the folder and announces the change when it is another folder than before.
    void setPath(const QString& folder);

signals:
    void Change();

private:
    QString path_;
};

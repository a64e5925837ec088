#include "frame/CreatedFolders.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

CreatedFolders::~CreatedFolders()
{
    for (auto folder = created_.crbegin(); folder != created_.crend(); ++folder)
        QDir(*folder).removeRecursively();
}

void CreatedFolders::make(const QString& path)
{
    QString outermostMissing;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        outermostMissing = folder;
    if (!outermostMissing.isEmpty())
        created_ << outermostMissing;
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create the folder " + path.toStdString());
}

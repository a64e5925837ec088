/*
 * Works out what a folder chooser needs from plain paths: the indented chain of folders, the mount
 * point a path belongs to, and joined or shortened names. The functions share no state and hand
 * back fresh values, so the file system is read anew on each call that needs it.
 */
#include "exchange/FolderPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace exchange {

namespace {

bool liesIn(const QString& path, const QString& drive)
{
    // The root already ends in the separator; the test below would look for "//" and miss every
    // ordinary path.
    if (drive == u'/')
        return path.startsWith(u'/');
    // The added separator keeps /mnt/data2 from counting as part of /mnt/data.
    return path == drive || path.startsWith(drive + u'/');
}

} // namespace

std::vector<FolderEntry> folderEntries(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(folder);
    std::vector<FolderEntry> entries{{QStringLiteral("/"), QStringLiteral("/"), 0}};
    QString path;
    for (const QString& part : cleaned.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        // The size before the insertion is the depth: for /srv/data the root has 0, srv 1, data 2,
        // and the folders inside it get 3.
        entries.push_back({path, part, static_cast<int>(entries.size())});
    }
    const int inner = static_cast<int>(entries.size());
    const QDir dir(cleaned);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        entries.push_back({fileInFolder(cleaned, name), name, inner});
    return entries;
}

QString driveOf(const QString& path, const QStringList& drives)
{
    // Stays empty when the path lies in none of the drives.
    QString best;
    for (const QString& drive : drives)
        if (liesIn(path, drive) && drive.size() > best.size())
            best = drive;
    return best;
}

QStringList mountedDrives()
{
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            drives << volume.rootPath();
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end());
    return drives;
}

QString fileInFolder(const QString& folder, const QString& fileName)
{
    return folder.endsWith(u'/') ? folder + fileName : folder + u'/' + fileName;
}

QString folderBaseName(const QString& folder)
{
    // Cleaning drops a trailing slash, after which fileName() would be empty.
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

bool sameFile(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    // A missing file has an empty canonical path, so without the first test two missing files
    // would count as the same.
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

} // namespace exchange

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The folder choice of the copy dialog: drives are the mount points of the file system, a
// folder is shown with every folder above it and the folders inside it.
namespace exchange {

// One line of the folder list.
struct FolderEntry {
    QString path;
    QString name;  // the final path component, "/" for the root
    int depth = 0; // 0 for the root, one more per level
};

// The folder's chain from the root down to it, then the folders inside it by name.
std::vector<FolderEntry> folderEntries(const QString& folder);

// The drive (mount point) that holds the path: the longest one it lies in.
QString driveOf(const QString& path, const QStringList& drives);

// The mount points that can be read, in name order.
QStringList mountedDrives();

// A file inside a folder, with one separator between them also at the root.
QString fileInFolder(const QString& folder, const QString& fileName);

// The final path component without the text from its final dot on ("TE0000.00" → "TE0000").
QString folderBaseName(const QString& folder);

// Whether two existing paths lead to the same file, through links or not.
bool sameFile(const QString& first, const QString& second);

} // namespace exchange

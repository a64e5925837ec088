#pragma once

#include <QByteArray>
#include <QString>

// Paths as the system resolves them.
namespace platform::fs {

// The file a chain of symbolic links leads to, which need not exist; the path itself when it is
// no link. A chain that loops or is too long raises error 76.
QString resolvedFile(const QString& path);
// The folder of a path in the system's encoding: "." for a bare name, "/" for one in the root.
QByteArray folderOf(const QByteArray& path);
// Puts a new or changed name in the folder of the file on the disk; where the folder cannot be
// synced the name goes there later.
void syncFolderOf(const QByteArray& file);

} // namespace platform::fs

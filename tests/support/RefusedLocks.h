#pragma once

#include "platform/files/FileLocks.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <fcntl.h>

// A file system that keeps no locks beneath a folder, as an NFS share without its lock daemon:
// while the object lives, every lock call on the folder or on anything in it fails with ENOLCK.
class RefusedLocks {
public:
    explicit RefusedLocks(const QString& folder)
        : scope_(
            [beneath = QFileInfo(folder).canonicalFilePath() + u'/'](int descriptor, int command, struct flock& lock) {
                const QString path =
                    QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(descriptor)) + u'/';
                if (path.startsWith(beneath)) {
                    errno = ENOLCK;
                    return -1;
                }
                return ::fcntl(descriptor, command, &lock);
            })
    {
    }

private:
    platform::fs::LockFunctionScope scope_;
};

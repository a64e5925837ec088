#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder in which no new file can be made while the object lives, though the files in it can
// still be written: a user loses the right to write the folder; the administrator, whom rights
// do not stop, finds it made immutable. refuses() says whether the folder's file system let it.
class FolderTakingNoNewFile {
public:
    explicit FolderTakingNoNewFile(const QString& folder) : path_(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            refuses_ = ::chmod(path_.constData(), 0555) == 0;
            return;
        }
        refuses_ = setImmutable(true);
    }
    ~FolderTakingNoNewFile()
    {
        if (::geteuid() != 0)
            ::chmod(path_.constData(), 0755);
        else if (refuses_)
            setImmutable(false);
    }
    FolderTakingNoNewFile(const FolderTakingNoNewFile&) = delete;
    FolderTakingNoNewFile& operator=(const FolderTakingNoNewFile&) = delete;

    bool refuses() const { return refuses_; }

private:
    bool setImmutable(bool immutable)
    {
        const int folder = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool set = folder >= 0 && ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        if (set) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            set = ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (folder >= 0)
            ::close(folder);
        return set;
    }

    QByteArray path_;
    bool refuses_ = false;
};

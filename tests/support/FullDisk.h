#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

// A full disk mounted on a folder while the object lives: a file system in memory with room for
// no new file and no byte, so that the system itself refuses every file made on it and every
// byte written there with ENOSPC, as a real full disk does. What lay in the folder is hidden
// while the disk is mounted. Only the administrator may mount one: refusal() tells why it is not
// mounted.
class FullDisk {
public:
    explicit FullDisk(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        // Its root folder is its one file; the smallest size the system takes is one page.
        if (::mount("sondrumex-full-disk", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=4k,nr_inodes=1,mode=0700")
            != 0)
            refusal_ = std::string("no disk could be mounted here: ") + std::strerror(errno);
    }
    ~FullDisk()
    {
        // A descriptor left open on the disk keeps it busy: it goes when that closes.
        if (refusal_.empty() && ::umount(folder_.constData()) != 0)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }

private:
    QByteArray folder_;
    std::string refusal_;
};

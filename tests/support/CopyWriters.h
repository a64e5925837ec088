#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

// Stand-ins for the writers of temporary copies, for the tests that decide whether a writer is gone.

// The id a process had that has ended.
inline qint64 idOfAnEndedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    EXPECT_TRUE(ended.waitForStarted());
    const qint64 id = ended.processId();
    ended.waitForFinished();
    return id;
}

// Holds a file locked for writing, as a program copying into it does.
class WriteLock {
public:
    explicit WriteLock(const QString& path) : descriptor_(::open(QFile::encodeName(path).constData(), O_RDWR))
    {
        struct flock exclusive { };
        exclusive.l_type = F_WRLCK;
        exclusive.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(descriptor_, F_OFD_SETLK, &exclusive), 0);
    }
    ~WriteLock() { ::close(descriptor_); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int descriptor_;
};

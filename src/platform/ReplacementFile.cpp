#include "platform/ReplacementFile.h"

#include "platform/ErrorTexts.h"
#include "platform/FileLocks.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/TemporaryCopies.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform::fs {

namespace {

// Writes all of a block, going on after interrupted or partial writes; false with errno set.
bool writeAll(int descriptor, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool lockForWriting(int descriptor)
{
    struct flock exclusive { };
    exclusive.l_type = F_WRLCK;
    exclusive.l_whence = SEEK_SET;
    return lockFile(descriptor, F_OFD_SETLK, exclusive) == 0;
}

// Whether the refusal to create a file says that the folder takes no new file.
bool folderTakesNoNewFile(int code) { return code == EACCES || code == EPERM; }

} // namespace

ReplacementFile::ReplacementFile(QString target) : target_(std::move(target)) { }

ReplacementFile::~ReplacementFile() { abandon(); }

void ReplacementFile::begin()
{
    file_ = QFile::encodeName(resolvedFile(target_));
    struct stat old { };
    if (::stat(file_.constData(), &old) == 0) {
        // A pipe or a device would be opened and waited on, a folder cannot be replaced.
        if (!S_ISREG(old.st_mode))
            throw RuntimeError(err::PathFileAccess, notAFileText() + QStringLiteral(": ") + target_);
        old_ = old;
        // A file that cannot be written stays as it is, also where a rename could replace it.
        const int file = ::open(file_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            failOnSystemError(errno, target_);
        ::close(file);
    } else if (errno != ENOENT) {
        failOnSystemError(errno, target_);
    }
    DeleteAbandonedCopies(QFile::decodeName(file_));
    if ((!old_ || old_->st_nlink == 1) && beginBeside()) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return;
    }
    descriptor_ = ::open(file_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0)
        failOnSystemError(errno, target_);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplacementFile::beginBeside()
{
    beside_ = QFile::encodeName(temporaryCopyName(QFile::decodeName(file_), machineName(), ::getpid()));
    ::unlink(beside_.constData());
    // Only the owner may read the new file until it holds the old file's permissions; a new
    // file gets the usual ones.
    const mode_t mode = old_ ? (old_->st_mode & 0600) : 0666;
    descriptor_ = ::open(beside_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor_ < 0) {
        const int error = errno;
        beside_.clear();
        if (old_ && folderTakesNoNewFile(error))
            return false;
        fail(error);
    }
    // Locked so that no clean-up takes it for a killed writer's leftover; where the file system
    // keeps no locks it is written unlocked, and the clean-up goes by its name alone.
    if (!lockForWriting(descriptor_) && !locksRefused(errno))
        fail(errno);
    struct stat made { };
    if (old_ && ::fstat(descriptor_, &made) == 0 && (made.st_uid != old_->st_uid || made.st_gid != old_->st_gid)
        && ::fchown(descriptor_, old_->st_uid, old_->st_gid) != 0) {
        closeDescriptor();
        ::unlink(std::exchange(beside_, QByteArray()).constData());
        return false;
    }
    return true;
}

qint64 ReplacementFile::readData(char*, qint64) { return -1; }

qint64 ReplacementFile::writeData(const char* data, qint64 size)
{
    if (writeError_ != 0)
        return -1;
    if (beside_.isEmpty()) {
        content_.append(data, size);
        return size;
    }
    if (!writeAll(descriptor_, data, size)) {
        writeError_ = errno;
        setErrorString(errorText(errorNumberOfSystemError(writeError_)));
        return -1;
    }
    return size;
}

void ReplacementFile::commit()
{
    QIODevice::close();
    int error = writeError_;
    if (error == 0)
        error = beside_.isEmpty() ? writeIntoTheFile() : putInPlace();
    if (error != 0)
        fail(error);
    closeDescriptor();
}

int ReplacementFile::putInPlace()
{
    // A full disk may show only when the data reaches it.
    if (::fsync(descriptor_) != 0)
        return errno;
    if (old_ && ::fchmod(descriptor_, old_->st_mode & 07777) != 0)
        return errno;
    // Renamed while it is still locked: a clean-up never sees it unlocked under its name.
    if (std::rename(beside_.constData(), file_.constData()) != 0)
        return errno;
    beside_.clear();
    const QByteArray folder = QFile::encodeName(GetParentFolderName(QFile::decodeName(file_)));
    if (const int listing = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); listing >= 0) {
        // The rename itself reaches the disk; where the folder cannot be synced it goes there later.
        ::fsync(listing);
        ::close(listing);
    }
    return 0;
}

int ReplacementFile::writeIntoTheFile()
{
    const off_t size = content_.size();
    // The room is made before the first byte is written, so that a full disk leaves the old bytes.
    if (size > 0) {
        if (const int error = ::posix_fallocate(descriptor_, 0, size);
            error != 0 && error != EINVAL && error != EOPNOTSUPP) {
            if (::ftruncate(descriptor_, old_->st_size) != 0) {
                // The old bytes are there all the same; only the room made beyond them stays.
            }
            return error;
        }
    }
    if (::lseek(descriptor_, 0, SEEK_SET) != 0 || !writeAll(descriptor_, content_.constData(), size)
        || ::ftruncate(descriptor_, size) != 0 || ::fsync(descriptor_) != 0)
        return errno;
    return 0;
}

void ReplacementFile::abandon()
{
    if (isOpen())
        QIODevice::close();
    closeDescriptor();
    if (!beside_.isEmpty())
        ::unlink(std::exchange(beside_, QByteArray()).constData());
    content_.clear();
}

void ReplacementFile::closeDescriptor()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

void ReplacementFile::fail(int code)
{
    abandon();
    failOnSystemError(code, target_);
}

} // namespace platform::fs

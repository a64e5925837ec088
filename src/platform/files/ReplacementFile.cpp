#include "platform/files/ReplacementFile.h"

#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileLocks.h"
#include "platform/files/FilePaths.h"
#include "platform/files/FileWrites.h"
#include "platform/files/TemporaryCopies.h"

#include <QByteArrayView>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::fs {

namespace {

// The bytes the file holds; false, with errno set, when they could not be read.
bool readWholeFile(int descriptor, QByteArray& bytes)
{
    struct stat file { };
    if (::fstat(descriptor, &file) != 0)
        return false;
    bytes.resize(file.st_size);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::pread(descriptor, bytes.data() + got, static_cast<size_t>(bytes.size() - got), got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(got);
    return true;
}

// Whether the refusal to create a file says that the folder takes no new file.
bool folderTakesNoNewFile(int code) { return code == EACCES || code == EPERM; }

// Whether the refusal of an unnamed file says only that the file system offers none.
bool noUnnamedFiles(int code) { return code == EOPNOTSUPP || code == EISDIR || code == EINVAL; }

QByteArray procPathOf(int descriptor) { return "/proc/self/fd/" + QByteArray::number(descriptor); }

} // namespace

ReplacementFile::ReplacementFile(QString target) : target_(std::move(target)) { }

ReplacementFile::~ReplacementFile() { abandon(); }

int ReplacementFile::descriptor() const { return named_ ? named_->descriptor() : descriptor_; }

void ReplacementFile::begin()
{
    file_ = QFile::encodeName(resolvedFile(target_));
    struct stat old { };
    if (::stat(file_.constData(), &old) == 0) {
        // A pipe or a device would be opened and waited on, a folder cannot be replaced.
        if (!S_ISREG(old.st_mode))
            failNotAFile(target_);
        // A database that this run or another program works on would be lost under the new file.
        if (databaseInUse(QFile::decodeName(file_)))
            failDatabaseInUse(target_);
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
    intoTheFile_ = true;
    // Read too: its old bytes are held while the new ones go in.
    descriptor_ = ::open(file_.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0)
        failOnSystemError(errno, target_);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplacementFile::beginBeside()
{
    // Only the owner may read the new file until it holds the old file's permissions; a new
    // file gets the usual ones.
    const mode_t mode = old_ ? (old_->st_mode & 0600) : 0666;
    // An unnamed file leaves nothing behind when the program is killed while it writes.
    descriptor_ = ::open(folderOf(file_).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (descriptor_ < 0 && noUnnamedFiles(errno)) {
        named_ = std::make_unique<TemporaryCopy>(file_, mode);
        if (!named_->made())
            errno = named_->error();
        else if (!keepsTheOwner())
            return false;
        else
            return true;
        named_.reset();
    } else if (descriptor_ >= 0) {
        // Locked as a named copy is: a clean-up never takes it for a leftover once it has a name.
        if (!lockAgainstCleanUp(descriptor_) && !locksRefused(errno))
            fail(errno);
        return keepsTheOwner();
    }
    const int error = errno;
    if (old_ && folderTakesNoNewFile(error))
        return false;
    fail(error);
}

bool ReplacementFile::keepsTheOwner()
{
    struct stat made { };
    if (!old_ || (::fstat(descriptor(), &made) == 0 && made.st_uid == old_->st_uid && made.st_gid == old_->st_gid)
        || ::fchown(descriptor(), old_->st_uid, old_->st_gid) == 0)
        return true;
    named_.reset();
    closeDescriptor();
    return false;
}

qint64 ReplacementFile::readData(char*, qint64) { return -1; }

qint64 ReplacementFile::writeData(const char* data, qint64 size)
{
    if (writeError_ != 0)
        return -1;
    if (intoTheFile_) {
        content_.append(data, size);
        return size;
    }
    if (const int error = writeWhole(descriptor(), QByteArrayView(data, size)).error; error != 0) {
        writeError_ = error;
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
        error = intoTheFile_ ? writeIntoTheFile() : putInPlace();
    if (error != 0)
        fail(error);
    abandon();
}

int ReplacementFile::putInPlace()
{
    // A full disk may show only when the data reaches it.
    if (::fsync(descriptor()) != 0)
        return errno;
    if (old_ && ::fchmod(descriptor(), old_->st_mode & 07777) != 0)
        return errno;
    if (named_) {
        // Renamed while it is still locked: a clean-up never sees it unlocked under its name.
        if (std::rename(named_->name().constData(), file_.constData()) != 0)
            return errno;
        named_->keep();
    } else if (const int error = putUnnamedFileInPlace(); error != 0) {
        return error;
    }
    syncFolderOf(file_);
    return 0;
}

int ReplacementFile::putUnnamedFileInPlace()
{
    const QByteArray unnamed = procPathOf(descriptor_);
    // Where no file is, the new one takes the name in one step, never over a file made since.
    if (!old_ && ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, file_.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (!old_ && errno != EEXIST)
        return errno;
    // A rename is the one step that replaces a file: the new file gets a name of its own first.
    for (;;) {
        const QByteArray name = QFile::encodeName(nextTemporaryCopyName(QFile::decodeName(file_)));
        if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        if (std::rename(name.constData(), file_.constData()) != 0) {
            const int error = errno;
            ::unlink(name.constData());
            return error;
        }
        return 0;
    }
}

int ReplacementFile::writeIntoTheFile()
{
    // The files written here are small: their old bytes are held, to go back where a write fails.
    QByteArray old;
    if (!readWholeFile(descriptor_, old))
        return errno;
    const qsizetype size = content_.size();
    // The room is made before the first byte is written, so that a full disk leaves the old bytes.
    if (size > old.size()) {
        if (const int error = ::posix_fallocate(descriptor_, 0, size);
            error != 0 && error != EINVAL && error != EOPNOTSUPP) {
            if (::ftruncate(descriptor_, old.size()) != 0) {
                // The old bytes are there all the same; only the room made beyond them stays.
            }
            return error;
        }
    }
    if (::lseek(descriptor_, 0, SEEK_SET) != 0)
        return errno;
    // A file that does not grow needs no room, yet its writes can fail midway all the same.
    const WholeWrite written = writeWhole(descriptor_, content_);
    qsizetype changed = written.taken;
    int error = written.error;
    if (error == 0 && size < old.size()) {
        changed = old.size();
        if (::ftruncate(descriptor_, size) != 0)
            error = errno;
    }
    if (error == 0 && ::fsync(descriptor_) != 0)
        error = errno;
    if (error != 0)
        writeBack(old, changed, error);
    return error;
}

void ReplacementFile::writeBack(const QByteArray& old, qsizetype changed, int error)
{
    // Cut to its old length first: the file is never longer than the old one while it holds new
    // bytes, and the bytes written back lie where the failed write has just written.
    if (::ftruncate(descriptor_, old.size()) == 0 && ::lseek(descriptor_, 0, SEEK_SET) == 0
        && writeWhole(descriptor_, QByteArrayView(old).first(std::min(changed, old.size()))).error == 0
        && ::fsync(descriptor_) == 0)
        return;
    abandon();
    failLeavingMixedFile(error, target_);
}

void ReplacementFile::abandon()
{
    if (isOpen())
        QIODevice::close();
    named_.reset();
    closeDescriptor();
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

#include "platform/files/FolderHold.h"

#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileLocks.h"
#include "platform/files/FilePaths.h"
#include "platform/files/FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

// A folder is held by a shared open-file-description lock on it: the kernel drops it when the
// process ends, and a test with another description sees every holder but the asker. Where the
// folder's file system keeps no locks, the lock lies on a stand-in for the folder in this
// machine's temporary folder: programs on this machine still see each other there, programs on
// other machines cannot be seen.
struct HeldFolder {
    int descriptor; // -1: nothing could be locked, the hold is this process's alone
    int holders;
};

QHash<QString, HeldFolder>& heldFolders()
{
    static QHash<QString, HeldFolder> folders;
    return folders;
}

// Whether the open folder belongs to this user and no one else may put a file into it.
bool isOwnAndClosedToOthers(const struct stat& folder)
{
    return folder.st_uid == ::geteuid() && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether others may rename entries of the folder it lies in, and so put their own in its place.
// The user's own parent is made to keep others' hands off entries not theirs instead.
bool parentOpenToOthers(const QByteArray& folder)
{
    const QByteArray parentName = folderOf(folder);
    const int parent = ::open(parentName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat opened { };
    int error = parent < 0 || ::fstat(parent, &opened) != 0 ? errno : 0;
    const bool open = error == 0 && (opened.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (opened.st_mode & S_ISVTX) == 0;
    const bool madeSticky = open && opened.st_uid == ::geteuid();
    if (madeSticky && ::fchmod(parent, (opened.st_mode & 07777) | S_ISVTX) != 0)
        error = errno;
    if (parent >= 0)
        ::close(parent);
    if (error != 0)
        failOnSystemError(error, QFile::decodeName(parentName));
    return open && !madeSticky;
}

QByteArray standInOf(const QString& canonicalFolder)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QFile::encodeName(QDir::tempPath() + u'/' + product::productName.toLower() + QStringLiteral("-hold-")
                             + QString::fromLatin1(hash));
}

// The stand-in lies in a folder every user may write: only a regular file of this user's own
// serves, so that no other user's lock on a file of that name can keep the program from starting.
int openStandIn(const QString& canonicalFolder)
{
    const QByteArray path = standInOf(canonicalFolder);
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return -1;
    struct stat standIn { };
    if (::fstat(descriptor, &standIn) != 0 || !S_ISREG(standIn.st_mode) || standIn.st_uid != ::geteuid()) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool lockShared(int descriptor)
{
    struct flock shared { };
    shared.l_type = F_RDLCK;
    shared.l_whence = SEEK_SET;
    return lockFile(descriptor, F_OFD_SETLK, shared) == 0;
}

} // namespace

FolderHold::~FolderHold() { release(); }

FolderHold::Outcome FolderHold::hold(const QString& folder)
{
    release();
    const QByteArray name = QFile::encodeName(folder);
    // Looked at before it is opened: another user's private folder refuses the open itself.
    struct stat entry { };
    if (::lstat(name.constData(), &entry) != 0)
        failOnSystemError(errno, folder);
    if (!S_ISDIR(entry.st_mode) || entry.st_uid != ::geteuid())
        return Outcome::NotPrivate;
    if (parentOpenToOthers(name))
        return Outcome::ParentOpenToOthers;
    // The folder itself is never followed through a link: its files would then be another's.
    int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0 && (errno == ENOTDIR || errno == ELOOP))
        return Outcome::NotPrivate;
    if (descriptor < 0)
        failOnSystemError(errno, folder);
    struct stat opened { };
    if (::fstat(descriptor, &opened) != 0 || !isOwnAndClosedToOthers(opened)) {
        ::close(descriptor);
        return Outcome::NotPrivate;
    }
    if ((opened.st_mode & 077) != 0 && ::fchmod(descriptor, opened.st_mode & 07700) != 0) {
        const int error = errno;
        ::close(descriptor);
        failOnSystemError(error, folder);
    }
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const FileIdentity checked{opened.st_dev, opened.st_ino};
    auto& folders = heldFolders();
    if (auto held = folders.find(canonical); held != folders.end()) {
        ::close(descriptor);
        ++held->holders;
        folder_ = canonical;
        identity_ = checked;
        return Outcome::Held;
    }
    if (!lockShared(descriptor)) {
        const int error = errno;
        ::close(descriptor);
        if (!locksRefused(error))
            failOnSystemError(error, folder);
        // Without a stand-in either the program runs as before holds existed.
        descriptor = openStandIn(canonical);
        if (descriptor >= 0 && !lockShared(descriptor)) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    // Looked for after this program's own lock is taken: of two programs that start together at
    // least the second sees the first.
    if (descriptor >= 0 && otherLockOn(descriptor) == Lock::Held) {
        ::close(descriptor);
        return Outcome::HeldByAnother;
    }
    folders.insert(canonical, {descriptor, 1});
    folder_ = canonical;
    identity_ = checked;
    return Outcome::Held;
}

bool FolderHold::stillHeld() const { return !folder_.isEmpty() && identityOf(folder_) == identity_; }

void FolderHold::release()
{
    if (folder_.isEmpty())
        return;
    auto& folders = heldFolders();
    if (auto held = folders.find(folder_); held != folders.end() && --held->holders == 0) {
        if (held->descriptor >= 0)
            ::close(held->descriptor);
        folders.erase(held);
    }
    folder_.clear();
}

bool HeldByAnotherProgram(const QString& file)
{
    const QString folder = QFileInfo(GetParentFolderName(file)).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // The process's own holds share one description, which never conflicts with itself.
    if (const auto held = heldFolders().constFind(folder); held != heldFolders().constEnd())
        return held->descriptor >= 0 && otherLockOn(held->descriptor) == Lock::Held;
    Lock lock = otherLockOnFile(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY);
    if (lock == Lock::Unknown)
        lock = otherLockOnFile(standInOf(folder), O_RDONLY);
    return lock == Lock::Held;
}

} // namespace platform::fs

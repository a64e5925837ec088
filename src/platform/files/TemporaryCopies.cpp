#include "platform/files/TemporaryCopies.h"

#include "platform/files/FileLocks.h"
#include "platform/files/FileWrites.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::fs {

namespace {

QString copySuffix() { return QStringLiteral(".copy-"); }

constexpr long usualNameLimit = 255;

// The most bytes a name in the folder may have.
long nameLimitIn(const QString& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : usualNameLimit;
}

qsizetype bytesOf(const QString& name) { return QFile::encodeName(name).size(); }

// What a shortened copy's name carries of the file's whole name, so that the copy stays the file's.
QString shortMarkOf(const QString& fileName)
{
    return u'~'
        + QString::fromLatin1(QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(8))
        + copySuffix();
}

// The names the copies of a file have: "<file>.copy-<writer>", or where that was too long
// "<file cut>~<mark>.copy-<writer>".
class CopyNames {
public:
    explicit CopyNames(const QString& fileName)
        : fileName_(fileName), prefix_(fileName + copySuffix()), mark_(shortMarkOf(fileName))
    {
    }

    // The part of a name after the copy suffix, when the name is one of a copy of the file.
    std::optional<QString> writerPartOf(const QString& name) const
    {
        if (name.startsWith(prefix_))
            return name.mid(prefix_.size());
        const qsizetype at = name.indexOf(mark_);
        if (at < 0 || !fileName_.startsWith(name.left(at)))
            return std::nullopt;
        return name.mid(at + mark_.size());
    }

private:
    QString fileName_;
    QString prefix_;
    QString mark_;
};

// The writer a temporary copy's name gives: the machine (none in the names of the oldest
// versions, "<file>.copy-<pid>") and the process id. Machine names carry no dash.
struct CopyWriter {
    std::optional<QString> machine;
    pid_t process = 0;
};

bool isNumber(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<CopyWriter> writerOf(const QString& nameAfterSuffix)
{
    const QStringList parts = nameAfterSuffix.split(u'-');
    // "<pid>", "<machine>-<pid>" (older versions) or "<machine>-<pid>-<serial>".
    if (parts.size() > 3 || (parts.size() == 3 && !isNumber(parts.back())))
        return std::nullopt;
    const QString& process = parts.size() == 1 ? parts.front() : parts.at(1);
    bool converted = false;
    const pid_t id = isNumber(process) ? process.toInt(&converted) : 0;
    if (!converted || id <= 0)
        return std::nullopt;
    if (parts.size() == 1)
        return CopyWriter{std::nullopt, id};
    return CopyWriter{parts.front(), id};
}

bool processRuns(pid_t process)
{
    // EPERM: it runs as another user.
    return ::kill(process, 0) == 0 || errno == EPERM;
}

// Whether the program that wrote the open temporary copy is gone, so that the copy is a leftover.
// A copy of another machine stays: its writer's lock may not reach this machine and its process
// id means nothing here. On this machine the writer's lock tells where the file system keeps locks
// (a process that took the writer's id since is no writer), its process id where it keeps none. A
// copy whose name gives no machine is a leftover only when both tell so.
bool writerIsGone(int copy, const CopyWriter& writer)
{
    if (writer.machine && *writer.machine != machineName())
        return false;
    const Lock lock = otherLockOn(copy);
    if (lock == Lock::Held)
        return false;
    if (!writer.machine)
        return lock == Lock::None && !processRuns(writer.process);
    return lock == Lock::None || !processRuns(writer.process);
}

// Opens a leftover only when it is a regular file of this user; never follows a link or waits on
// a pipe.
int openOwnRegularFile(const QByteArray& path, struct stat& file)
{
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Removes the file at path when it is still the one that was judged.
void removeWhenStill(const QByteArray& path, const struct stat& judged)
{
    struct stat now { };
    if (::lstat(path.constData(), &now) == 0 && now.st_dev == judged.st_dev && now.st_ino == judged.st_ino)
        ::unlink(path.constData());
}

quint64 nextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

} // namespace

QString machineName()
{
    static const QString name = [] {
        QString machine = QSysInfo::machineHostName();
        // Only what a file name can carry, without the separator of the process id.
        for (QChar& c : machine) {
            if (!c.isLetterOrNumber() && c != u'.' && c != u'_')
                c = u'_';
        }
        return machine;
    }();
    return name;
}

QString temporaryCopyName(const QString& target, const QString& machine, qint64 process, quint64 serial)
{
    const QString writer = machine + u'-' + QString::number(process) + u'-' + QString::number(serial);
    const QFileInfo file(target);
    const QString name = file.fileName();
    const long limit = nameLimitIn(file.path());
    if (bytesOf(name + copySuffix() + writer) <= limit)
        return target + copySuffix() + writer;
    const QString tail = shortMarkOf(name) + writer;
    QString shortened = name;
    while (!shortened.isEmpty() && bytesOf(shortened + tail) > limit)
        shortened.chop(shortened.size() > 1 && shortened.back().isLowSurrogate() ? 2 : 1);
    return target.left(target.size() - name.size()) + shortened + tail;
}

QString nextTemporaryCopyName(const QString& target)
{
    return temporaryCopyName(target, machineName(), ::getpid(), nextSerial());
}

bool lockAgainstCleanUp(int descriptor)
{
    struct flock exclusive { };
    exclusive.l_type = F_WRLCK;
    exclusive.l_whence = SEEK_SET;
    // Only the first byte: a database engine writing the file locks its own bytes far beyond it.
    exclusive.l_len = 1;
    return lockFile(descriptor, F_OFD_SETLK, exclusive) == 0;
}

TemporaryCopy::TemporaryCopy(const QByteArray& target, mode_t mode)
{
    const QString file = QFile::decodeName(target);
    do {
        name_ = QFile::encodeName(nextTemporaryCopyName(file));
        descriptor_ = createNewFile(name_, mode);
    } while (descriptor_ < 0 && errno == EEXIST);
    if (descriptor_ < 0) {
        error_ = errno;
        name_.clear();
        return;
    }
    // Where the file system keeps no locks it is written unlocked, and the clean-up goes by its
    // name alone.
    if (!lockAgainstCleanUp(descriptor_) && !locksRefused(errno)) {
        error_ = errno;
        ::close(std::exchange(descriptor_, -1));
        ::unlink(std::exchange(name_, QByteArray()).constData());
    }
}

TemporaryCopy::~TemporaryCopy()
{
    if (!name_.isEmpty())
        ::unlink(name_.constData());
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void DeleteAbandonedCopies(const QString& target)
{
    const QFileInfo file(target);
    const CopyNames copies(file.fileName());
    // Names only, listed whole: a name filter would read brackets and asterisks of the file's name
    // as patterns, and what each name is comes from the open file, never from following it.
    const QDir folder = file.dir();
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const std::optional<QString> writerPart = copies.writerPartOf(name);
        const std::optional<CopyWriter> writer = writerPart ? writerOf(*writerPart) : std::nullopt;
        if (!writer)
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat copy { };
        const int descriptor = openOwnRegularFile(path, copy);
        if (descriptor < 0)
            continue;
        if (writerIsGone(descriptor, *writer))
            removeWhenStill(path, copy);
        ::close(descriptor);
    }
}

} // namespace platform::fs

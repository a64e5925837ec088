#include "platform/TemporaryCopies.h"

#include "platform/FileLocks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <unistd.h>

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

// The writer a temporary copy's name gives: the machine (none in the names of older versions,
// "<file>.copy-<pid>") and the process id.
struct CopyWriter {
    std::optional<QString> machine;
    pid_t process = 0;
};

std::optional<CopyWriter> writerOf(const QString& nameAfterSuffix)
{
    const qsizetype dash = nameAfterSuffix.lastIndexOf(u'-');
    const QString digits = nameAfterSuffix.mid(dash + 1);
    const bool onlyDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    bool isNumber = false;
    const pid_t process = onlyDigits ? digits.toInt(&isNumber) : 0;
    if (!isNumber || process <= 0)
        return std::nullopt;
    if (dash < 0)
        return CopyWriter{std::nullopt, process};
    return CopyWriter{nameAfterSuffix.left(dash), process};
}

bool processRuns(pid_t process)
{
    // EPERM: it runs as another user.
    return ::kill(process, 0) == 0 || errno == EPERM;
}

// Whether the program that wrote a temporary copy is gone, so that the copy is a leftover. A copy
// of another machine stays: its writer's lock may not reach this machine and its process id means
// nothing here. On this machine the writer's lock tells where the file system keeps locks (a
// process that took the writer's id since is no writer), its process id where it keeps none. A
// copy whose name gives no machine is a leftover only when both tell so.
bool writerIsGone(const QString& copy, const CopyWriter& writer)
{
    if (writer.machine && *writer.machine != machineName())
        return false;
    const Lock lock = otherLockOnFile(QFile::encodeName(copy), O_RDONLY);
    if (lock == Lock::Held)
        return false;
    if (!writer.machine)
        return lock == Lock::None && !processRuns(writer.process);
    return lock == Lock::None || !processRuns(writer.process);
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

QString temporaryCopyName(const QString& target, const QString& machine, qint64 process)
{
    const QString writer = machine + u'-' + QString::number(process);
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

void DeleteAbandonedCopies(const QString& target)
{
    const QFileInfo file(target);
    const CopyNames copies(file.fileName());
    // Listed whole: a name filter would read brackets and asterisks of the file's name as patterns.
    for (const QFileInfo& copy : file.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
        const std::optional<QString> writerPart = copies.writerPartOf(copy.fileName());
        const std::optional<CopyWriter> writer = writerPart ? writerOf(*writerPart) : std::nullopt;
        if (writer && writerIsGone(copy.filePath(), *writer))
            ::unlink(QFile::encodeName(copy.filePath()).constData());
    }
}

} // namespace platform::fs

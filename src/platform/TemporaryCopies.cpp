#include "platform/TemporaryCopies.h"

#include "platform/FileLocks.h"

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
    return target + copySuffix() + machine + u'-' + QString::number(process);
}

void DeleteAbandonedCopies(const QString& target)
{
    const QFileInfo file(target);
    const QString prefix = file.fileName() + copySuffix();
    for (const QFileInfo& copy : file.dir().entryInfoList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        const std::optional<CopyWriter> writer = writerOf(copy.fileName().mid(prefix.size()));
        if (writer && writerIsGone(copy.filePath(), *writer))
            ::unlink(QFile::encodeName(copy.filePath()).constData());
    }
}

} // namespace platform::fs

#include "platform/Settings.h"

#include "platform/RuntimeError.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FilePaths.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileWrites.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

QString settingsKey(const QString& section, const QString& key) { return section + u'/' + key; }

// At least as many bytes as the toolkit writes for the file with the entry: it may rewrite the
// file's lines in a longer form, escape a value's characters and write a key's letters as codes
// of up to six characters.
qint64 mostBytesWritten(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return 2 * (QFileInfo(file).size() + value.toUtf8().size()) + 6 * (section.size() + key.size()) + 16;
}

// The system's error code of writing that many bytes into a new file beside the file, the one
// that a link leads to; 0 when they reached the disk. The trial file loses its name as soon as it
// has one, so nothing of it stays.
int failureOfAWriteBeside(const QString& file, qint64 bytes)
{
    const QString target = fs::resolvedFile(file);
    QDir().mkpath(QFileInfo(target).path());
    QByteArray trialName = QFile::encodeName(target) + QByteArrayLiteral(".room-XXXXXX");
    const int trial = ::mkostemp(trialName.data(), O_CLOEXEC);
    if (trial < 0)
        return errno;
    ::unlink(trialName.constData());
    const QByteArray block(64 * 1024, '\0');
    int error = 0;
    for (qint64 left = bytes; left > 0 && error == 0; left -= block.size())
        error = fs::writeWhole(trial, QByteArrayView(block).first(std::min<qint64>(left, block.size()))).error;
    // A full disk may show only when the data reaches it.
    if (error == 0 && ::fsync(trial) != 0)
        error = errno;
    ::close(trial);
    return error;
}

} // namespace

QString GetSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    return store.value(settingsKey(section, key), defaultValue).toString();
}

// The toolkit writes the file whole beside it and renames it into place, following a link. But
// it says only that it could not, never why; and where its last writes fail, on a disk that has
// too little room, it puts the cut file in place all the same. So the room is tried first, by a
// write of at least as many bytes beside the file: what that write meets is the reason, and the
// file stays as it was.
void SaveSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    if (const int missing =
            failureOfAWriteBeside(store.fileName(), mostBytesWritten(store.fileName(), section, key, value)))
        fs::failOnSystemError(missing, store.fileName());
    store.setValue(settingsKey(section, key), value);
    store.sync();
    if (store.status() != QSettings::NoError)
        fs::failOnFile(err::PermissionDenied, store.fileName());
}

} // namespace platform

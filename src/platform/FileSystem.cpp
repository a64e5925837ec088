#include "platform/FileSystem.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace platform::fs {

namespace {

[[noreturn]] void fail(int number, const QString& path)
{
    throw RuntimeError(number, errorText(number) + QStringLiteral(": ") + path);
}

} // namespace

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void CreateFolder(const QString& path)
{
    if (!GetParentFolderName(path).isEmpty() && !FolderExists(GetParentFolderName(path)))
        fail(err::PathNotFound, path);
    if (!QDir().mkdir(path))
        fail(err::PermissionDenied, path);
}

QString GetParentFolderName(const QString& path)
{
    QString cleaned = QDir::cleanPath(path);
    const qsizetype slash = cleaned.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : cleaned.left(slash);
}

qint64 FileSize(const QString& path)
{
    if (!FileExists(path))
        fail(err::FileNotFound, path);
    return QFileInfo(path).size();
}

void DeleteFile(const QString& path)
{
    if (!FileExists(path))
        fail(err::FileNotFound, path);
    if (!QFile::remove(path))
        fail(err::PermissionDenied, path);
}

void CopyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!FileExists(source))
        fail(err::FileNotFound, source);
    if (!FolderExists(GetParentFolderName(target)))
        fail(err::PathNotFound, target);
    if (!in.open(QIODevice::ReadOnly))
        fail(err::PermissionDenied, source);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        fail(err::PermissionDenied, target);
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray block = in.read(chunk);
        if (block.isEmpty() && in.error() != QFile::NoError)
            fail(err::PermissionDenied, source);
        if (out.write(block) != block.size())
            fail(err::PermissionDenied, target);
    }
    if (!out.commit())
        fail(err::PermissionDenied, target);
}

void ReplaceFile(const QString& source, const QString& target)
{
    if (!FileExists(source))
        fail(err::FileNotFound, source);
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        fail(err::PermissionDenied, target);
}

} // namespace platform::fs

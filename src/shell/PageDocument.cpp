#include "shell/PageDocument.h"

#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileWrites.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// The writer answers only whether its device took the bytes, not whether they reached the disk:
// it writes into memory, and the file gets them by writes that are checked one by one.
QByteArray openDocumentText(const QTextDocument& document)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document))
        throw platform::RuntimeError(platform::err::PathFileAccess);
    return text;
}

struct NewFile {
    int descriptor;
    QString path;
};

// Claims a new file that only its user may read, from its first byte on. The temporary folder is
// shared: a name another program took first, or a link planted under it, is never written
// through; the next number is claimed instead, so a page written in the same second by another
// program overwrites nothing either.
NewFile newDocumentFile(const QString& folder, const QDateTime& now)
{
    const QString stem = folder + u'/' + product::programTitle + u'-' + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int number = 1;; ++number) {
        const QString path = (number == 1 ? stem : stem + u'-' + QString::number(number)) + QStringLiteral(".odt");
        const int descriptor = platform::fs::createNewFile(QFile::encodeName(path), S_IRUSR | S_IWUSR);
        if (descriptor >= 0)
            return {descriptor, path};
        if (errno != EEXIST)
            platform::fs::failOnSystemError(errno, path);
    }
}

// The system's error code of the first write that failed; 0 when every byte is on the disk.
int writeToTheDisk(int descriptor, const QByteArray& text)
{
    if (const int error = platform::fs::writeWhole(descriptor, text).error; error != 0)
        return error;
    // A full disk may show only when the data reaches it.
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

} // namespace

QString writePageDocument(const std::vector<platform::ScreenSurface*>& pictures, const QString& folder,
                          const QDateTime& now)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (platform::ScreenSurface* picture : pictures) {
        cursor.insertText(picture->Name());
        cursor.insertBlock();
        // Each image is a resource of the document under its picture's name.
        const QUrl resource(picture->Name());
        document.addResource(QTextDocument::ImageResource, resource, picture->image());
        QTextImageFormat image;
        image.setName(resource.toString());
        cursor.insertImage(image);
        cursor.insertBlock();
    }
    const QByteArray text = openDocumentText(document);
    const NewFile file = newDocumentFile(folder, now);
    int error = writeToTheDisk(file.descriptor, text);
    if (::close(file.descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        // No cut document stays behind for anyone to open.
        ::unlink(QFile::encodeName(file.path).constData());
        platform::fs::failOnSystemError(error, file.path);
    }
    return file.path;
}

QString unopenedDocumentMessage(const QString& path, bool english)
{
    return english ? QStringLiteral("No program is set up to open the document.\nIt stays saved as:\n") + path
                   : QStringLiteral("Für das Dokument ist kein Programm zum Öffnen eingerichtet.\n"
                                    "Es bleibt gespeichert unter:\n")
            + path;
}

} // namespace shell

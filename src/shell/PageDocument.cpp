#include "shell/PageDocument.h"

#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"

#include <QDateTime>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>
#include <memory>

namespace shell {

namespace {

// Claims a new file: another program writing a page in the same second takes the next number
// instead of overwriting this one.
std::unique_ptr<QFile> newDocumentFile(const QString& folder, const QDateTime& now)
{
    const QString stem = folder + u'/' + product::programTitle + u'-' + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    auto file = std::make_unique<QFile>(stem + QStringLiteral(".odt"));
    for (int number = 2; !file->open(QIODevice::WriteOnly | QIODevice::NewOnly); ++number) {
        if (!file->exists())
            throw platform::RuntimeError(platform::err::PathFileAccess);
        file->setFileName(stem + u'-' + QString::number(number) + QStringLiteral(".odt"));
    }
    return file;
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
    const std::unique_ptr<QFile> file = newDocumentFile(folder, now);
    QTextDocumentWriter writer(file.get(), "odf");
    if (!writer.write(&document)) {
        file->remove();
        throw platform::RuntimeError(platform::err::PathFileAccess);
    }
    return file->fileName();
}

QString unopenedDocumentMessage(const QString& path, bool english)
{
    return english ? QStringLiteral("No program is set up to open the document.\nIt stays saved as:\n") + path
                   : QStringLiteral("Für das Dokument ist kein Programm zum Öffnen eingerichtet.\n"
                                    "Es bleibt gespeichert unter:\n")
            + path;
}

} // namespace shell

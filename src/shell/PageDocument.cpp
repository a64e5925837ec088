#include "shell/PageDocument.h"

#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>

namespace shell {

namespace {

QString newDocumentPath(const QString& folder, const QDateTime& now)
{
    const QString stem = folder + u'/' + product::programTitle + u'-' + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString path = stem + QStringLiteral(".odt");
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + u'-' + QString::number(number) + QStringLiteral(".odt");
    return path;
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
    const QString path = newDocumentPath(folder, now);
    QTextDocumentWriter writer(path, "odf");
    if (!writer.write(&document))
        throw platform::RuntimeError(platform::err::PathFileAccess);
    return path;
}

} // namespace shell

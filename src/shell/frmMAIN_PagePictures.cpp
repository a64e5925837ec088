// The pictures of the page situation: a screen picture of the main window saved as a bitmap in
// the project (panel 12), and the active page's pictures in a new word-processor document
// (panel 13).
#include "shell/frmMAIN.h"

#include "pages/ResultPage.h"
#include "platform/BusyCursor.h"
#include "platform/DoEvents.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ReplacementFile.h"
#include "shell/PageDocument.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

using namespace platform;

namespace {

// The name is a file in the picture folder, never a way into another folder. A picture saved over
// another is written whole beside it first: the toolkit would empty the old file before writing.
void saveBitmap(const QPixmap& picture, const QString& folder, const QString& name)
{
    if (name.contains(u'/') || name.contains(u'\\'))
        throw RuntimeError(err::PathNotFound);
    QByteArray bitmap;
    QBuffer encoded(&bitmap);
    if (!encoded.open(QIODevice::WriteOnly) || !picture.save(&encoded, "BMP"))
        throw RuntimeError(err::PathFileAccess);
    fs::ReplacementFile file(folder + u'/' + name + QStringLiteral(".bmp"));
    file.begin();
    file.write(bitmap);
    file.commit();
}

} // namespace

void frmMAIN::saveScreenPicture(ErrorTrap& trap)
{
    const QString folder = project_.PROJEKTSPFAD() + u'/' + stbMAIN_->panel(2).text() + QStringLiteral("/JPG");
    trap.step([&] {
        if (!fs::FolderExists(folder))
            fs::CreateFolder(folder);
    });
    const QString proposal = stbMAIN_->panel(6).text() + QStringLiteral("-1");
    QString name;
    trap.step([&] {
        name = inputBox(QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ") + folder + u'/'
                            + proposal + QStringLiteral(".bmp"),
                        QStringLiteral("KOPIE"), proposal);
    });
    if (name.isEmpty())
        return;
    const BusyCursor busy;
    // The main window stands for the screen; the picture also lands on the clipboard, as the
    // screen-print key leaves it there.
    QPixmap picture;
    trap.step([&] {
        picture = grab();
        QGuiApplication::clipboard()->setPixmap(picture);
    });
    trap.step([] { doEvents(); });
    trap.step([&] { saveBitmap(picture, folder, name); });
    trap.step([] { doEvents(); });
}

void frmMAIN::sendPageToWordProcessor(ErrorTrap& trap)
{
    const BusyCursor busy;
    QString document;
    trap.step([&] {
        // The start page has no pictures: its document stays empty.
        const pages::ResultPage* page = pages::asResultPage(ActiveForm());
        document = shell::writePageDocument(page ? page->visiblePictures() : std::vector<ScreenSurface*>(),
                                            QDir::tempPath(), QDateTime::currentDateTime());
    });
    trap.step([&] {
        if (document.isEmpty())
            throw RuntimeError(err::ObjectNotSet);
        openDocument(document, stbMAIN_->panel(13).text());
    });
}

// Documents handed to the desktop's handler: the page's document (panel 13) and the ? menu's
// files. The program never waits for the handler, which may run for as long as the document
// stays open.
#include "shell/frmMAIN.h"

#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "shell/PageDocument.h"

#include <QTimer>

using namespace platform;

namespace {

// How often a box that waits for a running command looks again.
constexpr int tellAgainMilliseconds = 100;

} // namespace

void frmMAIN::openDocument(const QString& path, const QString& title)
{
    environment().openDocument(path, this, [this, path, title] { tellUnopened(path, title); });
}

// The handler answers whenever it ends: maybe while a command runs or waits on a box of its own.
// The box then waits for that command to end and comes as a command of its own, breaking into
// none. The document is there all the same: the user can open it himself.
void frmMAIN::tellUnopened(const QString& path, const QString& title)
{
    if (ended_)
        return;
    const bool told = commands_.run([&] {
        msgBox(shell::unopenedDocumentMessage(path, project_.SPRACHE() == 1), Buttons::OKOnly, Icon::Exclamation,
               title);
    });
    if (!told)
        QTimer::singleShot(tellAgainMilliseconds, this, [this, path, title] { tellUnopened(path, title); });
}

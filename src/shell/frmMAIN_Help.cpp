// The ? menu: the program's help file and the ReadMe and notes documents beside the program,
// offered while they exist and opened with the desktop's handler for their kind.
#include "shell/frmMAIN.h"

#include "platform/BusyCursor.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/FileSystem.h"
#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "shell/HelpFile.h"
#include "shell/MainMenu.h"

#include <QAction>

using namespace platform;

namespace {

const char* const readMeSuffix = ".doc";
const char* const notesSuffix = "_H.doc";

QString besideProgram(const QString& programFolder, const char* suffix)
{
    return programFolder + u'/' + product::programTitle + QLatin1String(suffix);
}

// The file may have gone since the menu offered it (53), or no program may take it (75).
void openWithDesktop(const QString& path)
{
    if (!fs::FileExists(path))
        throw RuntimeError(err::FileNotFound);
    if (!environment().openDocument(path))
        throw RuntimeError(err::PathFileAccess);
}

void openInTrap(const QString& path, const QString& title)
{
    ErrorTrap trap(vbErrorPrefix, title);
    const BusyCursor busy;
    trap.run([&] { openWithDesktop(path); });
}

} // namespace

void frmMAIN::mnuFRAGEZEICHEN_Click()
{
    const QString folder = project_.programFolder();
    menus_->action(QStringLiteral("mnuHILFE")).setEnabled(!shell::existingHelpFile(folder).isEmpty());
    menus_->action(QStringLiteral("mnuREADME")).setEnabled(fs::FileExists(besideProgram(folder, readMeSuffix)));
    menus_->action(QStringLiteral("mnuHINWEISE")).setEnabled(fs::FileExists(besideProgram(folder, notesSuffix)));
}

void frmMAIN::mnuHILFE_Click()
{
    openInTrap(shell::existingHelpFile(project_.programFolder()), menus_->caption(QStringLiteral("mnuHILFE")));
}

void frmMAIN::mnuREADME_Click()
{
    openInTrap(besideProgram(project_.programFolder(), readMeSuffix), QStringLiteral("?/ReadMe"));
}

void frmMAIN::mnuHINWEISE_Click()
{
    openInTrap(besideProgram(project_.programFolder(), notesSuffix), QStringLiteral("?/Hinweise"));
}

// The ? menu: the program's help file and the ReadMe and notes documents beside the program,
// offered while they exist and opened with the desktop's handler for their kind.
#include "shell/frmMAIN.h"

#include "platform/BusyCursor.h"
#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"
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

} // namespace

void frmMAIN::mnuFRAGEZEICHEN_Click()
{
    const QString folder = project_.programFolder();
    menus_->action(QStringLiteral("mnuHILFE")).setEnabled(!shell::existingHelpFile(folder).isEmpty());
    menus_->action(QStringLiteral("mnuREADME")).setEnabled(fs::FileExists(besideProgram(folder, readMeSuffix)));
    menus_->action(QStringLiteral("mnuHINWEISE")).setEnabled(fs::FileExists(besideProgram(folder, notesSuffix)));
}

// The file may have gone since the menu offered it.
void frmMAIN::openFileBesideProgram(const QString& path, const QString& title)
{
    ErrorTrap trap(vbErrorPrefix, title);
    const BusyCursor busy;
    trap.run([&] {
        if (!fs::FileExists(path))
            throw RuntimeError(err::FileNotFound);
        openDocument(path, title);
    });
}

void frmMAIN::mnuHILFE_Click()
{
    openFileBesideProgram(shell::existingHelpFile(project_.programFolder()),
                          menus_->caption(QStringLiteral("mnuHILFE")));
}

void frmMAIN::mnuREADME_Click()
{
    openFileBesideProgram(besideProgram(project_.programFolder(), readMeSuffix), QStringLiteral("?/ReadMe"));
}

void frmMAIN::mnuHINWEISE_Click()
{
    openFileBesideProgram(besideProgram(project_.programFolder(), notesSuffix), QStringLiteral("?/Hinweise"));
}

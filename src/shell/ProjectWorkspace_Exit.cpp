// The workspace's part of the end of the run.
#include "shell/ProjectWorkspace.h"

#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Recordset.h"
#include "platform/Value.h"
#include "platform/files/FileSystem.h"
#include "shell/DatabaseFiles.h"

using namespace platform;

namespace shell {

bool ProjectWorkspace::askToSaveBeforeExit(const QString& title, const std::function<bool()>& save)
{
    if (!changed_)
        return false;
    // No lets the exit go on like a successful save, but the changed flag stays set and the
    // unsaved changes exist only in the working copy, which end() may then delete.
    const Answer answer = msgBox(
        text(QStringLiteral("Sollen die Änderungen in Projekt ") + projekt_ + QStringLiteral(" gespeichert werden?"),
             QStringLiteral("Do you want to save changes to project ") + projekt_ + u'?'),
        Buttons::YesNoCancel, Icon::Question, title);
    if (answer == Answer::Cancel)
        return true;
    // A failed save stops the exit: the changes are still only in the working copy.
    return answer == Answer::Yes && !save();
}

// The order matters: the administration row is written over a connection that the next step closes
// and drops, and the working copy's own connection is closed before its file is deleted.
void ProjectWorkspace::end(ErrorTrap& trap)
{
    trap.step([&] {
        if (!isDevelopmentRun())
            handBackAdministrationRow();
    });
    trap.step([&] { closeFrameConnections(); });
    trap.step([&] { cnnX_->Close(); });
    trap.step([&] {
        // A run whose start neither made nor accepted a working copy leaves a file found there
        // alone.
        if (!workingCopyOfThisRun_ || workingFolderSwapped())
            return;
        const QString workingCopy = XMDBPFAD();
        if (fs::FileExists(workingCopy))
            deleteDatabase(workingCopy);
    });
}

void ProjectWorkspace::handBackAdministrationRow()
{
    Recordset admin;
    product::openAdministrationRow(admin, QStringLiteral("[PROG]"), existing(administration_));
    admin.MoveFirst();
    admin.Fields(QStringLiteral("PROG")) = Value::fromText(product::frameProgram);
    admin.Update();
    admin.Close();
}

// Either connection may be null, and both are null afterwards, so a second call does nothing and
// cnnX_V() answers null from then on.
void ProjectWorkspace::closeFrameConnections()
{
    if (administration_)
        administration_->Close();
    if (cnnX_V_)
        cnnX_V_->Close();
    administration_.reset();
    cnnX_V_.reset();
}

} // namespace shell

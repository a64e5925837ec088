// The working copy of the project database the run works on: kept from an interrupted run when
// the user wants it and it is sound, otherwise made from the project database.
#include "shell/ProjectWorkspace.h"

#include "platform/ErrorTrap.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/SoundDatabase.h"
#include "schema/DatabaseSchema.h"
#include "shell/DatabaseFiles.h"

#include <QDateTime>

using namespace platform;

namespace shell {

StartUp ProjectWorkspace::openWorkingCopy(ErrorTrap& trap)
{
    if (!databaseServes(projectDatabase(), schema::Database::Project))
        return StartUp::Ended;
    if (!prepareWorkingCopy(trap) || !trap.run([this] { cnnX_->Open(XMDBPFAD()); }))
        return StartUp::Left;
    return StartUp::GoesOn;
}

bool ProjectWorkspace::prepareWorkingCopy(ErrorTrap& trap)
{
    // Copies a killed program left are removed while no other program can be making one here.
    fs::DeleteAbandonedCopies(projectDatabase());
    // A failing look for a working copy counts as finding one: the user decides.
    bool interrupted = true;
    if (!trap.run([&] {
            fs::DeleteAbandonedCopies(XMDBPFAD());
            interrupted = fs::FileExists(XMDBPFAD());
        }))
        return false;
    bool kept = false;
    if (interrupted) {
        const Answer answer =
            msgBox(text(QStringLiteral("Programm wurde während der Ausführung unterbrochen!\n"
                                       "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?"),
                        QStringLiteral("Program was interuped during the execution!\n"
                                       "Do you want to save the changes till the interuption?")),
                   Buttons::YesNo, Icon::Question, product::programTitle);
        kept = answer == Answer::Yes;
    }
    // A damaged copy would take the user's new work with it: no Save could carry that work into
    // the project. It is kept aside for whoever can mend it, never overwritten.
    if (kept && !isSoundDatabase(XMDBPFAD(), schema::tablesOf(schema::Database::Project))) {
        kept = false;
        if (!trap.run([this] { setDamagedWorkingCopyAside(); }))
            return false;
    }
    if (!kept && !trap.run([this] { copyDatabase(projectDatabase(), XMDBPFAD()); }))
        return false;
    // Kept data of an interrupted run has not reached the project database: quitting must ask.
    changed_ = kept;
    workingCopyOfThisRun_ = true;
    return true;
}

void ProjectWorkspace::setDamagedWorkingCopyAside()
{
    setDatabaseAside(XMDBPFAD(), QDateTime::currentDateTime());
    warn(QStringLiteral("Die bis zum Abbruch vorhandenen Daten sind beschädigt und können nicht verwendet werden!\n"
                        "Es wird der zuletzt gespeicherte Stand von Projekt ")
             + projekt_ + QStringLiteral(" geöffnet."),
         QStringLiteral("The data till the interruption are damaged and cannot be used!\n"
                        "The last saved state of project ")
             + projekt_ + QStringLiteral(" is opened instead."));
}

} // namespace shell

// The working copy of the project database the run works on: kept from an interrupted run when
// the user wants it and it is sound, otherwise made from the project database.
#include "shell/ProjectWorkspace.h"

#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TemporaryCopies.h"
#include "schema/DatabaseSchema.h"
#include "shell/DatabaseFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <exception>

using namespace platform;

namespace shell {

StartUp ProjectWorkspace::openWorkingCopy(ErrorTrap& trap)
{
    if (const StartUp prepared = prepareWorkingCopy(trap); prepared != StartUp::GoesOn)
        return prepared;
    return trap.run([this] { cnnX_->Open(XMDBPFAD(), {.followLinks = false, .lockWait = std::nullopt}); })
        ? StartUp::GoesOn
        : StartUp::Left;
}

StartUp ProjectWorkspace::prepareWorkingCopy(ErrorTrap& trap)
{
    // A project file another program reads or writes is sound, only busy: copying it would wait
    // on that program, and judging it might take it for damaged. The start touches nothing, the
    // kept working copy of an interrupted run included, so that a later start finds all as now.
    if (fs::databaseInUse(projectDatabase())) {
        warnProjectInUse();
        return StartUp::Ended;
    }
    // Copies a killed program left are removed while no other program can be making one here.
    fs::DeleteAbandonedCopies(projectDatabase());
    // A failing look for a working copy counts as finding one: the user decides.
    bool interrupted = true;
    if (!trap.run([&] {
            fs::DeleteAbandonedCopies(XMDBPFAD());
            // Whatever lies under the name, a link included, is the interrupted run's: never
            // followed, never taken for no working copy.
            const QFileInfo workingCopy(XMDBPFAD());
            interrupted = workingCopy.exists() || workingCopy.isSymLink();
        }))
        return StartUp::Left;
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
    // The question may have waited long enough for the folder to be swapped.
    if (workingFolderSwapped())
        return StartUp::Ended;
    if (!trap.run([this] { projectFile_ = fs::identityOf(projectDatabase()); }))
        return StartUp::Left;
    // A damaged copy would take the user's new work with it: no Save could carry that work into
    // the project. It is kept aside for whoever can mend it, never overwritten. A copy that
    // cannot be judged may well be sound: it is not touched, and the program ends, so that the
    // next start offers it again once the user has mended what was missing.
    if (kept) {
        bool sound = false;
        try {
            sound = isSoundAsLeft(XMDBPFAD(), schema::tablesOf(schema::Database::Project), false);
        } catch (const std::exception&) {
            warnUnjudgedWorkingCopy(currentError().text());
            return StartUp::Ended;
        }
        if (!sound) {
            kept = false;
            if (!trap.run([this] { setDamagedWorkingCopyAside(); }))
                return StartUp::Left;
        }
    }
    // Only a start that copies from the project file needs it sound: the kept copy of an
    // interrupted run stays reachable whatever became of the project file.
    // A copy that fails leaves the declined (or damaged) working copy as it was: the start ends,
    // whatever the box's answer, so that it is never opened, nor saved into the project.
    if (!kept) {
        bool sound = true;
        bool inUse = false;
        bool copied = false;
        trap.run([&] {
            try {
                sound =
                    copySoundDatabase(projectDatabase(), {XMDBPFAD(), fs::LastLink::Refused, fs::Damage::WrittenOver},
                                      schema::tablesOf(schema::Database::Project));
                copied = true;
            } catch (const fs::DatabaseInUseError&) {
                inUse = true;
            }
            projectFileKnownSound_ = sound;
        });
        if (inUse)
            warnProjectInUse();
        if (!copied)
            return StartUp::Ended;
        if (!sound) {
            warnUnusableDatabase(projectDatabase(), schema::Database::Project);
            return StartUp::Ended;
        }
    }
    // Kept data of an interrupted run has not reached the project database: quitting must ask.
    changed_ = kept;
    workingCopyOfThisRun_ = true;
    return StartUp::GoesOn;
}

void ProjectWorkspace::warnProjectInUse() const
{
    warn(QStringLiteral("Die Projektdatenbank ") + projectDatabase()
             + QStringLiteral(" wird gerade von einem anderen Programm verwendet!\n") + product::programTitle
             + QStringLiteral(" kann erst gestartet werden, wenn sie frei ist."),
         QStringLiteral("The project database ") + projectDatabase()
             + QStringLiteral(" is in use by another program!\n") + product::programTitle
             + QStringLiteral(" can be started only once it is free."));
}

void ProjectWorkspace::warnUnjudgedWorkingCopy(const QString& missing)
{
    warn(QStringLiteral("Die bis zum Abbruch vorhandenen Daten können nicht geprüft werden!\n") + missing
             + QStringLiteral("\nSie liegen unverändert in ") + XMDBPFAD()
             + QStringLiteral(" und werden beim nächsten Start wieder angeboten."),
         QStringLiteral("The data till the interruption cannot be checked!\n") + missing
             + QStringLiteral("\nThey are kept unchanged in ") + XMDBPFAD()
             + QStringLiteral(" and are offered again at the next start."));
}

void ProjectWorkspace::setDamagedWorkingCopyAside()
{
    const QString aside = setDatabaseAside(XMDBPFAD(), QDateTime::currentDateTime());
    warn(QStringLiteral("Die bis zum Abbruch vorhandenen Daten sind beschädigt und können nicht verwendet werden!\n"
                        "Sie liegen unverändert in ")
             + aside + QStringLiteral(".\nEs wird der zuletzt gespeicherte Stand von Projekt ") + projekt_
             + QStringLiteral(" geöffnet."),
         QStringLiteral("The data till the interruption are damaged and cannot be used!\n"
                        "They are kept unchanged in ")
             + aside + QStringLiteral(".\nThe last saved state of project ") + projekt_
             + QStringLiteral(" is opened instead."));
}

} // namespace shell

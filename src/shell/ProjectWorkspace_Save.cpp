// Saving the working copy into the project database, and compacting it.
#include "shell/ProjectWorkspace.h"

#include "platform/BusyCursor.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TemporaryCopies.h"
#include "schema/DatabaseSchema.h"
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseFiles.h"
#include "shell/DatabaseSize.h"
#include "shell/HelpFile.h"

#include <QDateTime>

using namespace platform;

namespace shell {

namespace {

constexpr qint64 compactionOfferAbove = 10; // MB

} // namespace

bool ProjectWorkspace::save(const QString& title, const QString& compactionTitle)
{
    // A copy taken while rows are pending in a transaction would miss them, or catch them half
    // written; the project database keeps what it has and the changed flag stays set.
    if (cnnX_->inTransaction())
        return false;
    ErrorTrap trap(platform::vbErrorPrefix, title);
    float size = 0;
    bool copied = false;
    const bool finished = trap.guard([&] {
        trap.step([&] { size = sizeInMegabytes(fs::FileSize(XMDBPFAD())); });
        trap.step([&] {
            if (size <= compactionOfferAbove)
                return;
            const Answer answer = dialogs().message(
                {.text = text(QStringLiteral("Datenbank hat ") + singleText(size)
                                  + QStringLiteral(" MB erreicht! \nSoll die Datei komprimiert werden?"),
                              QStringLiteral("Database reaches ") + singleText(size)
                                  + QStringLiteral(" MB! \nDo you want to compact the file?")),
                 .title = title,
                 .buttons = Buttons::YesNo,
                 .icon = Icon::Question,
                 .helpFile = existingHelpFile(programFolder())});
            if (answer == Answer::Yes)
                compact(compactionTitle);
        });
        // Gives the pointer back also when Cancel after a failure leaves the copy.
        const BusyCursor copying;
        trap.step([&] {
            // Without a project there is no folder to save into, only the projects' parent or the root.
            if (projektspfad_.isEmpty() || projekt_.isEmpty())
                throw RuntimeError(err::PathNotFound);
            if (workingFolderSwapped() || projectFileReplaced())
                return;
            // A Save killed while copying leaves its temporary copy beside the project database.
            fs::DeleteAbandonedCopies(projectDatabase());
            copyIntoProjectFile();
            copied = true;
        });
        // Only a copy that arrived clears the flag: a failed save must still ask at exit.
        trap.step([&] {
            if (copied)
                changed_ = false;
        });
    });
    // A Save that went to its end leaves the arrow, until another command sets the pointer.
    if (finished)
        setMousePointer(1);
    return finished && copied;
}

void ProjectWorkspace::copyIntoProjectFile()
{
    const QString project = projectDatabase();
    // A file another program writes would be judged on a copy caught in the middle of its write.
    if (fs::databaseInUse(project))
        fs::failDatabaseInUse(project);
    // A run that kept an interrupted run's copy has not looked at the project file: one that
    // became damaged may still hold what a mending can recover.
    if (!projectFileKnownSound_ && fs::FileExists(project)
        && !isSoundAsLeft(project, schema::tablesOf(schema::Database::Project)))
        copyDatabaseSettingTargetAside(XMDBPFAD(), project, QDateTime::currentDateTime());
    else
        copyDatabase(XMDBPFAD(), project);
    projectFileKnownSound_ = true;
    projectFile_ = fs::identityOf(project);
}

bool ProjectWorkspace::projectFileReplaced() const
{
    const QString project = projectDatabase();
    // A name that leads nowhere now takes the new file as it did at the start: no one else's file
    // lies under it.
    if (const auto now = fs::identityOf(project); !now || now == projectFile_)
        return false;
    warn(QStringLiteral("Die Projektdatenbank ") + project + QStringLiteral(" ist nicht mehr die Datei, die ")
             + product::programTitle
             + QStringLiteral(" beim Start gelesen oder zuletzt gespeichert hat: sie wurde ersetzt oder verweist "
                              "auf eine andere Datei!\nDie Änderungen werden nicht in sie gespeichert, sie bleiben in "
                              "der Arbeitskopie."),
         QStringLiteral("The project database ") + project + QStringLiteral(" is no longer the file ")
             + product::programTitle
             + QStringLiteral(" read at the start or saved last: it was replaced or leads to another file!\n"
                              "The changes are not saved into it; they stay in the working copy."));
    return true;
}

void ProjectWorkspace::compact(const QString& title)
{
    // Closing the connection would roll back what the open transaction has written so far.
    if (cnnX_->inTransaction() || workingFolderSwapped())
        return;
    ErrorTrap trap(platform::vbErrorPrefix, title);
    const platform::BusyCursor busy;
    QString workingCopy;
    QString temporary;
    float before = 0;
    float after = 0;
    bool compacted = false;
    const bool goOn = trap.run({
        [&] {
            workingCopy = XMDBPFAD();
            temporary = compactionTempPath(workingCopy);
        },
        [&] { before = sizeInMegabytes(fs::FileSize(workingCopy)); },
        [&] { cnnX_->Close(); },
        [&] {
            // Another program's write into the working copy would be lost under the compacted
            // file.
            if (fs::databaseInUse(workingCopy))
                fs::failDatabaseInUse(workingCopy);
            // A file left by an earlier compaction would make the new one fail.
            if (fs::FileExists(temporary))
                deleteDatabase(temporary);
            compactDatabase(workingCopy, temporary);
            compacted = true;
        },
    });
    // Without a compacted copy nothing is replaced: the working copy stays as it was.
    if (goOn && compacted)
        trap.run({
            [&] { replaceDatabase(temporary, workingCopy); },
            [&] { after = sizeInMegabytes(fs::FileSize(workingCopy)); },
            [&] {
                const QString percent = singleText(compactionPercent(before, after));
                msgBox(text(QStringLiteral("Datenbank wurde um ") + percent + QStringLiteral(" % auf ")
                                + singleText(after) + QStringLiteral(" MB komprimiert !"),
                            QStringLiteral("Database was compact about ") + percent + QStringLiteral(" % to ")
                                + singleText(after) + QStringLiteral(" MB!")),
                       Buttons::OKOnly, Icon::Information, title);
            },
        });
    reopenWorkingCopy(workingCopy.isEmpty() ? XMDBPFAD() : workingCopy, title);
}

void ProjectWorkspace::reopenWorkingCopy(const QString& workingCopy, const QString& title)
{
    // Outside the compaction's trap: a failure here reaches the box of the command that compacted.
    // The same connection object is reopened, so every object that took it reaches the new file.
    // Another program's lock is waited on briefly, then the user is told and the open tried again:
    // a later command must find the working copy open.
    while (!workingFolderSwapped()) {
        try {
            cnnX_->Open(workingCopy,
                        {.followLinks = false, .lockWait = fs::databaseLockWait(), .lockWaitForOpenOnly = true});
            return;
        } catch (const fs::DatabaseInUseError&) {
            msgBox(text(QStringLiteral("Die Arbeitskopie ") + workingCopy
                            + QStringLiteral(" wird von einem anderen Programm verwendet und kann nicht wieder "
                                             "geöffnet werden!\nBitte beenden Sie das andere Programm; mit OK wird "
                                             "sie erneut geöffnet."),
                        QStringLiteral("The working copy ") + workingCopy
                            + QStringLiteral(" is in use by another program and cannot be opened again!\n"
                                             "Please end the other program; OK opens it again.")),
                   Buttons::OKOnly, Icon::Exclamation, title);
        }
    }
}

} // namespace shell

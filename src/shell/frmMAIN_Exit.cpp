// Saving the working copy, compacting it, and the end of the run.
#include "shell/frmMAIN.h"

#include "pages/frmKONTEXT.h"
#include "platform/BusyCursor.h"
#include "platform/Conversions.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseFiles.h"
#include "shell/DatabaseSize.h"
#include "shell/HelpFile.h"
#include "shell/MainMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>

using namespace platform;
using shell::copyDatabase;
using shell::deleteDatabase;
using shell::replaceDatabase;

namespace {

constexpr qint64 compactionOfferAbove = 10; // MB

} // namespace

bool frmMAIN::mnuSPEICHERN_Click()
{
    // A copy taken while rows are pending in a transaction would miss them, or catch them half
    // written; the project database keeps what it has and the changed flag stays set.
    if (cnnX_->inTransaction())
        return false;
    const QString title = menus_->caption(QStringLiteral("mnuSPEICHERN"));
    ErrorTrap trap(platform::vbErrorPrefix, title);
    float size = 0;
    bool copied = false;
    const bool finished = trap.run({
        [&] { size = shell::sizeInMegabytes(fs::FileSize(XMDBPFAD())); },
        [&] {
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
                 .helpFile = shell::existingHelpFile(programFolder())});
            if (answer == Answer::Yes)
                compactWorkingCopy();
        },
        [&] { setMousePointer(11); },
        [&] {
            // Without a project there is no folder to save into, only the projects' parent or the root.
            if (projektspfad_.isEmpty() || projekt_.isEmpty())
                throw RuntimeError(err::PathNotFound);
            // A Save killed while copying leaves its temporary copy beside the project database.
            fs::DeleteAbandonedCopies(projectDatabase());
            copyDatabase(XMDBPFAD(), projectDatabase());
            copied = true;
        },
        // Only a copy that arrived clears the flag: a failed save must still ask at exit.
        [&] {
            if (copied)
                changed_ = false;
        },
        [&] { setMousePointer(1); },
    });
    return finished && copied;
}

void frmMAIN::mnuKOMPRIMIEREN_Click()
{
    // Run from the menu, nothing else would catch a failed reopening of the working copy; the
    // pointer then still returns to the default.
    ErrorTrap trap(platform::vbErrorPrefix, menus_->caption(QStringLiteral("mnuKOMPRIMIEREN")));
    trap.run([this] { compactWorkingCopy(); });
    setMousePointer(0);
}

void frmMAIN::compactWorkingCopy()
{
    // Closing the connection would roll back what the open transaction has written so far.
    if (cnnX_->inTransaction())
        return;
    const QString title = menus_->caption(QStringLiteral("mnuKOMPRIMIEREN"));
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
            temporary = shell::compactionTempPath(workingCopy);
        },
        [&] { before = shell::sizeInMegabytes(fs::FileSize(workingCopy)); },
        [&] { cnnX_->Close(); },
        [&] {
            // A file left by an earlier compaction would make the new one fail.
            if (fs::FileExists(temporary))
                deleteDatabase(temporary);
            shell::compactDatabase(workingCopy, temporary);
            compacted = true;
        },
    });
    // Without a compacted copy nothing is replaced: the working copy stays as it was.
    if (goOn && compacted)
        trap.run({
            [&] { replaceDatabase(temporary, workingCopy); },
            [&] { after = shell::sizeInMegabytes(fs::FileSize(workingCopy)); },
            [&] {
                const QString percent = singleText(shell::compactionPercent(before, after));
                msgBox(text(QStringLiteral("Datenbank wurde um ") + percent + QStringLiteral(" % auf ")
                                + singleText(after) + QStringLiteral(" MB komprimiert !"),
                            QStringLiteral("Database was compact about ") + percent + QStringLiteral(" % to ")
                                + singleText(after) + QStringLiteral(" MB!")),
                       Buttons::OKOnly, Icon::Information, title);
            },
        });
    // Outside the compaction's trap: a failure here reaches the box of the command that compacted.
    // The same connection object is reopened, so every object that took it reaches the new file.
    cnnX_->Open(workingCopy.isEmpty() ? XMDBPFAD() : workingCopy);
}

void frmMAIN::mnuSCHLIESSEN_Click()
{
    restart_ = true;
    unloadMainWindow(FormCode);
}

void frmMAIN::mnuBEENDEN_Click()
{
    commands_.run([this] {
        restart_ = false;
        unloadMainWindow(FormCode);
    });
}

void frmMAIN::unloadMainWindow(int16_t closeReason)
{
    if (MDIForm_QueryUnload(closeReason))
        return;
    MDIForm_Unload();
}

void frmMAIN::closeEvent(QCloseEvent* event)
{
    if (!ended_)
        commands_.run([this] {
            if (!MDIForm_QueryUnload(FormControlMenu))
                MDIForm_Unload();
        });
    // The unload ends the program; a close the user cancelled, or one that came while a command
    // ran, leaves it running.
    event->setAccepted(ended_);
}

bool frmMAIN::MDIForm_QueryUnload(int16_t closeReason)
{
    ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);
    bool cancel = false;
    trap.run({
        [&] {
            if ((closeReason != FormControlMenu && closeReason != FormCode) || !changed_)
                return;
            const Answer answer =
                msgBox(text(QStringLiteral("Sollen die Änderungen in Projekt ") + projekt_
                                + QStringLiteral(" gespeichert werden?"),
                            QStringLiteral("Do you want to save changes to project ") + projekt_ + u'?'),
                       Buttons::YesNoCancel, Icon::Question, menus_->caption(QStringLiteral("mnuBEENDEN")));
            if (answer == Answer::Cancel)
                cancel = true;
            // What a failed save left in the working copy is kept for the next start to offer.
            else if (answer == Answer::Yes && !mnuSPEICHERN_Click())
                keepWorkingCopy_ = true;
        },
        [&] {
            if (cancel || (closeReason != FormControlMenu && !restart_))
                return;
            const QString frame = fs::GetParentFolderName(programFolder()) + u'/' + product::frameProgram;
            if (fs::FileExists(frame))
                environment().startProgram(frame, {});
        },
    });
    return cancel;
}

void frmMAIN::MDIForm_Unload()
{
    ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);
    trap.run({
        [&] {
            mdiArea_->closeAllSubWindows();
            for (QWidget* window : findChildren<QWidget*>())
                if (window->isWindow() && window->isVisible())
                    window->close();
            frmKONTEXT::unload();
            startPage_ = nullptr;
        },
        [&] {
            if (!isDevelopmentRun())
                handBackAdministrationRow();
        },
        [&] { closeConnections(); },
        [&] { cnnX_->Close(); },
        [&] {
            const QString workingCopy = XMDBPFAD();
            if (workingCopyOfThisRun_ && !keepWorkingCopy_ && fs::FileExists(workingCopy))
                deleteDatabase(workingCopy);
        },
    });
    workingCopyHold_.release();
    ended_ = true;
    close();
    QCoreApplication::quit();
}

void frmMAIN::handBackAdministrationRow()
{
    Recordset admin(product::administrationRowQuery(QStringLiteral("[PROG]")), existing(administration_));
    admin.MoveFirst();
    admin.Fields(QStringLiteral("PROG")) = Value::fromText(product::frameProgram);
    admin.Update();
    admin.Close();
}

void frmMAIN::closeConnections()
{
    if (administration_)
        administration_->Close();
    if (cnnX_V_)
        cnnX_V_->Close();
    administration_.reset();
    cnnX_V_.reset();
}

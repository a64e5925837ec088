// The Save and Compact commands, and the ways out of the run.
#include "shell/frmMAIN.h"

#include "pages/frmKONTEXT.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"
#include "platform/files/FileSystem.h"
#include "shell/MainMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>

using namespace platform;

// Saves and compacts the project, and leads the ways of ending the run into one path:
// MDIForm_QueryUnload may cancel, otherwise MDIForm_Unload tears the window down. Close and Quit
// reach it through unloadMainWindow, the window's own close through closeEvent. They differ in the
// close reason and in restart_, which must be set before the query reads it.
bool frmMAIN::mnuSPEICHERN_Click()
{
    return project_.save(menus_->caption(QStringLiteral("mnuSPEICHERN")),
                         menus_->caption(QStringLiteral("mnuKOMPRIMIEREN")));
}

void frmMAIN::mnuKOMPRIMIEREN_Click()
{
    // Run from the menu, nothing else would catch a failed reopening of the working copy.
    const QString title = menus_->caption(QStringLiteral("mnuKOMPRIMIEREN"));
    ErrorTrap trap(platform::vbErrorPrefix, title);
    trap.run([&] { project_.compact(title); });
}

void frmMAIN::mnuSCHLIESSEN_Click()
{
    restart_ = true;
    unloadMainWindow(FormCode);
}

void frmMAIN::mnuBEENDEN_Click()
{
    commands_.run([this] {
        // An earlier Close that the user cancelled leaves the flag true, which would make Quit
        // start the frame program.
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
            // AppWindows skips the question, so cancel stays false.
            if (closeReason == FormControlMenu || closeReason == FormCode)
                cancel = project_.askToSaveBeforeExit(menus_->caption(QStringLiteral("mnuBEENDEN")),
                                                      [this] { return mnuSPEICHERN_Click(); });
        },
        [&] {
            // The close box starts the frame program whatever restart_ holds. With FormCode the
            // flag decides: Close (1, true) goes on, Quit (1, false) returns here.
            if (cancel || (closeReason != FormControlMenu && !restart_))
                return;
            const QString frame = fs::GetParentFolderName(project_.programFolder()) + u'/' + product::frameProgram;
            if (fs::FileExists(frame))
                environment().startProgram(frame, {});
        },
    });
    return cancel;
}

void frmMAIN::MDIForm_Unload()
{
    ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);
    trap.guard([&] {
        // Once startPage_ is null, the progress methods and mnuINFO_Click do nothing instead of
        // reaching for a closed page.
        trap.step([&] {
            mdiArea_->closeAllSubWindows();
            for (QWidget* window : findChildren<QWidget*>())
                if (window->isWindow() && window->isVisible())
                    window->close();
            frmKONTEXT::unload();
            startPage_ = nullptr;
        });
        project_.end(trap);
    });
    project_.releaseWorkingCopyFolder();
    // Set before close(), because closeEvent accepts the event only when this is true;
    // tellUnopened also stops retrying on it.
    ended_ = true;
    close();
    QCoreApplication::quit();
}

// The start-up of the main window: the workspace's steps between its texts, panels and start page.
#include "shell/frmMAIN.h"

#include "platform/DoEvents.h"
#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"
#include "platform/Twips.h"
#include "shell/MainMenu.h"
#include "shell/ProjectWorkspace.h"
#include "shell/ProjectsFolderText.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace platform;

bool frmMAIN::MDIForm_Load()
{
    ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);

    if (!trap.run([this] { project_.readUserLocale(); }))
        return leaveStartUp();
    if (project_.SPRACHE() == 1 && !trap.run([this] { setEnglishTexts(); }))
        return leaveStartUp();
    if (const shell::StartUp taken = project_.takeProject(trap); taken != shell::StartUp::GoesOn)
        return stopStartUp(taken);
    if (!trap.run([this] { fillInformationPanels(); }))
        return leaveStartUp();
    if (const shell::StartUp opened = project_.openWorkingCopy(trap); opened != shell::StartUp::GoesOn)
        return stopStartUp(opened);
    if (!trap.run([this] { DATENSATZANZEIGE(); }))
        return leaveStartUp();
    show();
    trap.run([this] { showStartPage(); });
    return true;
}

void frmMAIN::fillInformationPanels()
{
    stbMAIN_->panel(1).setText(shell::projectsFolderPanelText(project_.PROJEKTSPFAD()));
    stbMAIN_->panel(1).setToolTip(project_.PROJEKTSPFAD());
    stbMAIN_->panel(2).setText(project_.PROJEKT());
    stbMAIN_->panel(2).setToolTip(project_.BEARBEITER());
    stbMAIN_->panel(4).setText(product::programTitle);
    stbMAIN_->panel(4).setToolTip(product::productName);
}

bool frmMAIN::stopStartUp(shell::StartUp how)
{
    if (how != shell::StartUp::Ended)
        return leaveStartUp();
    project_.endStartUpEarly();
    return false;
}

bool frmMAIN::leaveStartUp()
{
    // The user left the start-up: the window still comes up, so the run can be ended by the user.
    show();
    if (!startPage_)
        showStartPage();
    return true;
}

void frmMAIN::showStartPage()
{
    startPage_ = new mdiAUTOSTART;
    QMdiSubWindow* window = addChildWindow(startPage_, Qt::FramelessWindowHint);
    const QSize client = mdiArea_->viewport()->size();
    startPage_->Form_Load(pixelsToTwips(client.width(), *this), pixelsToTwips(client.height(), *this));
    doEvents();
    window->showMaximized();
    // Every child of the main window is shown maximized: the one that becomes active when another
    // goes (the start page, after the input form or a page) fills the window again.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* active) {
        if (active && !active->isMaximized())
            active->showMaximized();
    });
}

void frmMAIN::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Terravio"));
    menus_->setEnglishCaptions();
    stbMAIN_->setEnglishTexts();
}

// The start-up of the main window: from the user's administration row to the start page.
#include "shell/frmMAIN.h"

#include "platform/Conversions.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/ProgramLanguage.h"
#include "platform/Recordset.h"
#include "platform/Twips.h"
#include "platform/UserLocale.h"
#include "shell/DatabaseFiles.h"
#include "shell/MainMenu.h"
#include "shell/ProjectsFolderText.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace platform;

namespace {
const QString developmentProject = QStringLiteral("TE0000.00");
} // namespace

bool frmMAIN::MDIForm_Load()
{
    ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);

    if (!trap.run([this] {
            sprache_ = programLanguage() == Language::English ? 1 : 3;
            dezimalpunkt_ = QString(userLocale().decimalSeparator);
        }))
        return leaveStartUp();
    if (sprache_ == 1 && !trap.run([this] { setEnglishTexts(); }))
        return leaveStartUp();

    if (isDevelopmentRun()) {
        if (!trap.run({[this] { projektspfad_ = fs::GetParentFolderName(programFolder()); },
                       [this] { projekt_ = developmentProject; }, [this] { bearbeiter_ = BENUTZER(); }}))
            return leaveStartUp();
    } else {
        const QString folder = DATENBANKPFAD();
        if (!trap.run({[&] {
                           administration_ = std::make_unique<Connection>();
                           administration_->Open(folder + QStringLiteral("/ARCHIV.mdb"));
                       },
                       [&] {
                           cnnX_V_ = std::make_unique<Connection>();
                           cnnX_V_->Open(DATENBANKPFAD() + QStringLiteral("/VORGABE.mdb"));
                       }}))
            return leaveStartUp();
        // A presets database that did not open is none for the rest of the run.
        if (cnnX_V_ && !cnnX_V_->isOpen())
            cnnX_V_.reset();

        Recordset admin;
        bool found = false;
        if (!trap.run({[&] { admin.Open(product::administrationRowQuery(QStringLiteral("*")), *administration_); },
                       [&] { found = !admin.eof(); }}))
            return leaveStartUp();
        if (!found) {
            endWithMessage(QStringLiteral("Programm ") + product::programTitle
                               + QStringLiteral(" kann nur über das Rahmenprogramm ausgeführt werden!"),
                           QStringLiteral("Program ") + product::programTitle
                               + QStringLiteral(" can used only via the frame program!"));
            return false;
        }
        if (!trap.run({[&] { admin.MoveFirst(); },
                       [&] { admin.Fields(QStringLiteral("PROG")) = Value::fromText(product::programTitle); },
                       [&] { admin.Update(); },
                       [&] { projektspfad_ = toText(admin.Fields(QStringLiteral("PROJEKTSPFAD")).value()); },
                       [&] { projekt_ = toText(admin.Fields(QStringLiteral("PROJEKT")).value()); },
                       [&] { bearbeiter_ = toText(admin.Fields(QStringLiteral("BEARBEITER")).value()); },
                       [&] { admin.Close(); }}))
            return leaveStartUp();
        if (!checkProjectFiles())
            return false;
    }

    if (!trap.run([this] { fillInformationPanels(); }))
        return leaveStartUp();
    if (!prepareWorkingCopy(trap))
        return leaveStartUp();
    if (!trap.run({[this] { cnnX_->Open(XMDBPFAD()); }, [this] { DATENSATZANZEIGE(); }}))
        return leaveStartUp();
    show();
    trap.run([this] { showStartPage(); });
    return true;
}

bool frmMAIN::checkProjectFiles()
{
    if (!fs::FolderExists(projektspfad_ + u'/' + projekt_)) {
        endWithMessage(QStringLiteral("Projektsverzeichnis ") + projekt_ + QStringLiteral(" existiert nicht!"),
                       QStringLiteral("Project directory ") + projekt_ + QStringLiteral(" dosn't exist!"));
        return false;
    }
    if (!fs::FileExists(programFolder() + u'/' + product::databaseFile)) {
        endWithMessage(QStringLiteral("Die leere Datenbank ") + product::databaseFile
                           + QStringLiteral(" existiert nicht!\nTerravio muß neu installiert werden!"),
                       QStringLiteral("The empty database ") + product::databaseFile
                           + QStringLiteral(" dosn't exist!\nTerravio has to be installed again!"));
        return false;
    }
    return true;
}

void frmMAIN::endWithMessage(const QString& german, const QString& english)
{
    msgBox(text(german, english), Buttons::OKOnly, Icon::Exclamation, product::programTitle);
}

void frmMAIN::fillInformationPanels()
{
    stbMAIN_->panel(1).setText(shell::projectsFolderPanelText(projektspfad_));
    stbMAIN_->panel(1).setToolTip(projektspfad_);
    stbMAIN_->panel(2).setText(projekt_);
    stbMAIN_->panel(2).setToolTip(bearbeiter_);
    stbMAIN_->panel(4).setText(product::programTitle);
    stbMAIN_->panel(4).setToolTip(product::productName);
}

bool frmMAIN::prepareWorkingCopy(ErrorTrap& trap)
{
    // Held before the look, so that another program started on the same copy cannot replace or
    // delete it while this one works on it.
    // A failing look for a working copy counts as finding one: the user decides.
    bool interrupted = true;
    if (!trap.run({[this] { workingCopyHold_.hold(fs::GetParentFolderName(XMDBPFAD())); },
                   [&] { interrupted = fs::FileExists(XMDBPFAD()); }}))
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
    if (!kept && !trap.run([this] { shell::copyDatabase(projectDatabase(), XMDBPFAD()); }))
        return false;
    // Kept data of an interrupted run has not reached the project database: quitting must ask.
    changed_ = kept;
    workingCopyOfThisRun_ = true;
    return true;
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
    QMdiSubWindow* window = mdiArea_->addSubWindow(startPage_, Qt::FramelessWindowHint);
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

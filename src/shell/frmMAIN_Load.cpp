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
#include "platform/SoundDatabase.h"
#include "platform/Twips.h"
#include "platform/UserLocale.h"
#include "schema/DatabaseSchema.h"
#include "shell/MainMenu.h"
#include "shell/ProjectsFolderText.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace platform;

namespace {

const QString developmentProject = QStringLiteral("TE0000.00");

struct Message {
    QString german;
    QString english;
};

Message unusableDatabaseMessage(const QString& path, schema::Database database)
{
    if (database == schema::Database::Project)
        return {QStringLiteral("Die Projektdatenbank ") + path
                    + QStringLiteral(" ist beschädigt oder keine Datenbank von ") + product::programTitle + u'!',
                QStringLiteral("The project database ") + path + QStringLiteral(" is damaged or not a database of ")
                    + product::programTitle + u'!'};
    const bool archive = database == schema::Database::Archive;
    return {(archive ? QStringLiteral("Die Verwaltungsdatenbank ") : QStringLiteral("Die Vorgabedatenbank ")) + path
                + QStringLiteral(" ist beschädigt oder keine Datenbank von Terravio!"),
            (archive ? QStringLiteral("The administration database ") : QStringLiteral("The presets database ")) + path
                + QStringLiteral(" is damaged or not a database of Terravio!")};
}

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
    // Before anything is read or written: two programs on one working copy would each take the
    // other's data for an interrupted run, and replace or delete it.
    bool alone = true;
    if (!trap.run([this, &alone] { alone = workingCopyHold_.hold(fs::GetParentFolderName(XMDBPFAD())); }))
        return leaveStartUp();
    if (!alone) {
        warn(QStringLiteral("Programm ") + product::programTitle + QStringLiteral(" läuft bereits für Benutzer ")
                 + BENUTZER() + QStringLiteral("!\nEin zweiter Start ist nicht möglich."),
             QStringLiteral("Program ") + product::programTitle + QStringLiteral(" is already running for user ")
                 + BENUTZER() + QStringLiteral("!\nIt cannot be started a second time."));
        return false;
    }

    if (isDevelopmentRun()) {
        if (!trap.run({[this] { projektspfad_ = fs::GetParentFolderName(programFolder()); },
                       [this] { projekt_ = developmentProject; }, [this] { bearbeiter_ = BENUTZER(); }}))
            return leaveStartUp();
    } else {
        const QString folder = DATENBANKPFAD();
        if (!databaseServes(folder + QStringLiteral("/ARCHIV.mdb"), schema::Database::Archive)
            || !databaseServes(DATENBANKPFAD() + QStringLiteral("/VORGABE.mdb"), schema::Database::Presets))
            return false;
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
            warn(QStringLiteral("Programm ") + product::programTitle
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
    if (!databaseServes(projectDatabase(), schema::Database::Project))
        return false;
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
        warn(QStringLiteral("Projektsverzeichnis ") + projekt_ + QStringLiteral(" existiert nicht!"),
             QStringLiteral("Project directory ") + projekt_ + QStringLiteral(" dosn't exist!"));
        return false;
    }
    if (!fs::FileExists(programFolder() + u'/' + product::databaseFile)) {
        warn(QStringLiteral("Die leere Datenbank ") + product::databaseFile
                 + QStringLiteral(" existiert nicht!\nTerravio muß neu installiert werden!"),
             QStringLiteral("The empty database ") + product::databaseFile
                 + QStringLiteral(" dosn't exist!\nTerravio has to be installed again!"));
        return false;
    }
    return true;
}

bool frmMAIN::databaseServes(const QString& path, schema::Database database)
{
    // A missing file is met where it is opened or copied.
    if (!QFileInfo::exists(path) || isSoundDatabase(path, schema::tablesOf(database)))
        return true;
    const auto [german, english] = unusableDatabaseMessage(path, database);
    warn(german, english);
    return false;
}

void frmMAIN::warn(const QString& german, const QString& english)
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

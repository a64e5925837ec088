// The start-up's part of the workspace up to the working copy: the user's language, the folder
// this run holds alone, and the project the frame program hands over.
#include "shell/ProjectWorkspace.h"

#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"
#include "platform/ProgramLanguage.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/SoundDatabase.h"
#include "platform/UserLocale.h"
#include "platform/Value.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileSystem.h"
#include "schema/DatabaseSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <utility>

using namespace platform;

namespace shell {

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

void ProjectWorkspace::readUserLocale()
{
    sprache_ = programLanguage() == Language::English ? 1 : 3;
    dezimalpunkt_ = QString(userLocale().decimalSeparator);
}

StartUp ProjectWorkspace::takeProject(ErrorTrap& trap)
{
    for (const QString& folder : workingCopyFolders())
        if (!QFileInfo(folder).isDir())
            foldersMadeByStartUp_ << folder;
    return holdFolderAndTakeProject(trap);
}

void ProjectWorkspace::endStartUpEarly()
{
    workingCopyHold_.release();
    // A refused start leaves nothing beside the program: the folders it made go again. Ones that
    // hold a file (a working copy kept for the next start, one set aside) stay.
    for (auto folder = foldersMadeByStartUp_.crbegin(); folder != foldersMadeByStartUp_.crend(); ++folder)
        QDir().rmdir(*folder);
    foldersMadeByStartUp_.clear();
}

StartUp ProjectWorkspace::holdFolderAndTakeProject(ErrorTrap& trap)
{
    // Before anything is read or written: two programs on one working copy would each take the
    // other's data for an interrupted run, and replace or delete it.
    QString folder;
    auto held = fs::FolderHold::Outcome::Held;
    if (!trap.run([&] {
            folder = fs::GetParentFolderName(XMDBPFAD());
            held = workingCopyHold_.hold(folder);
        }))
        return StartUp::Left;
    if (held == fs::FolderHold::Outcome::NotPrivate) {
        warn(QStringLiteral("Das Arbeitsverzeichnis ") + folder
                 + QStringLiteral(" gehört einem anderen Benutzer oder kann von anderen beschrieben werden!\n")
                 + product::programTitle + QStringLiteral(" verwendet es nicht und kann nicht gestartet werden."),
             QStringLiteral("The working folder ") + folder
                 + QStringLiteral(" belongs to another user or can be written by others!\n") + product::programTitle
                 + QStringLiteral(" does not use it and cannot be started."));
        return StartUp::Ended;
    }
    if (held == fs::FolderHold::Outcome::ParentOpenToOthers) {
        const QString users = workingCopyFolders().front();
        warn(QStringLiteral("Das Verzeichnis ") + users
                 + QStringLiteral(" kann von anderen beschrieben werden, die darin das Arbeitsverzeichnis ") + folder
                 + QStringLiteral(" umbenennen und ersetzen könnten!\n") + product::programTitle
                 + QStringLiteral(" kann nicht gestartet werden, bis der Eigentümer von ") + users
                 + QStringLiteral(" es mit \"chmod 1777\" davor schützt."),
             QStringLiteral("The folder ") + users
                 + QStringLiteral(" can be written by others, who could rename and replace the working folder ")
                 + folder + QStringLiteral(" in it!\n") + product::programTitle
                 + QStringLiteral(" cannot be started until the owner of ") + users
                 + QStringLiteral(" protects it with \"chmod 1777\"."));
        return StartUp::Ended;
    }
    if (held == fs::FolderHold::Outcome::HeldByAnother) {
        warn(QStringLiteral("Programm ") + product::programTitle + QStringLiteral(" läuft bereits für Benutzer ")
                 + BENUTZER() + QStringLiteral("!\nEin zweiter Start ist nicht möglich."),
             QStringLiteral("Program ") + product::programTitle + QStringLiteral(" is already running for user ")
                 + BENUTZER() + QStringLiteral("!\nIt cannot be started a second time."));
        return StartUp::Ended;
    }
    if (!isDevelopmentRun())
        return takeFrameProject(trap);
    return trap.run({[this] { projektspfad_ = fs::GetParentFolderName(programFolder()); },
                     [this] { projekt_ = developmentProject; }, [this] { bearbeiter_ = BENUTZER(); }})
        ? StartUp::GoesOn
        : StartUp::Left;
}

StartUp ProjectWorkspace::takeFrameProject(ErrorTrap& trap)
{
    const QString folder = DATENBANKPFAD();
    // Only the frame program writes the setting: without it there is no database to look in.
    if (folder.isEmpty()) {
        warnNotStartedByFrameProgram();
        return StartUp::Ended;
    }
    const QString archive = folder + QStringLiteral("/ARCHIV.mdb");
    if (!databaseServes(archive, schema::Database::Archive, administration_))
        return StartUp::Ended;
    // The start-up reads nothing from the presets: one that cannot serve is met as a missing one
    // is, by its message, and the run goes on without it.
    const QString presets = DATENBANKPFAD() + QStringLiteral("/VORGABE.mdb");
    const bool presetsServe = databaseServes(presets, schema::Database::Presets, cnnX_V_);
    // A file the checks found missing is opened here, where its failure shows.
    if (!trap.run({[&] {
                       if (administration_)
                           return;
                       administration_ = std::make_unique<Connection>();
                       administration_->Open(archive);
                   },
                   [&] {
                       if (!presetsServe || cnnX_V_)
                           return;
                       cnnX_V_ = std::make_unique<Connection>();
                       cnnX_V_->Open(presets);
                   }}))
        return StartUp::Left;
    // A presets database that did not open is none for the rest of the run.
    if (cnnX_V_ && !cnnX_V_->isOpen())
        cnnX_V_.reset();

    Recordset admin;
    bool found = false;
    if (!trap.run({[&] { product::openAdministrationRow(admin, QStringLiteral("*"), *administration_); },
                   [&] { found = !admin.eof(); }}))
        return StartUp::Left;
    if (!found) {
        warnNotStartedByFrameProgram();
        return StartUp::Ended;
    }
    if (!trap.run({[&] { admin.MoveFirst(); },
                   [&] { admin.Fields(QStringLiteral("PROG")) = Value::fromText(product::programTitle); },
                   [&] { admin.Update(); },
                   [&] { projektspfad_ = toText(admin.Fields(QStringLiteral("PROJEKTSPFAD")).value()); },
                   [&] { projekt_ = toText(admin.Fields(QStringLiteral("PROJEKT")).value()); },
                   [&] { bearbeiter_ = toText(admin.Fields(QStringLiteral("BEARBEITER")).value()); },
                   [&] { admin.Close(); }}))
        return StartUp::Left;
    return checkProjectFiles() ? StartUp::GoesOn : StartUp::Ended;
}

bool ProjectWorkspace::checkProjectFiles()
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

bool ProjectWorkspace::databaseServes(const QString& path, schema::Database database,
                                      std::unique_ptr<Connection>& opened)
{
    if (!QFileInfo::exists(path))
        return true;
    // Opening plays back a journal a killed writer left, so the file is judged as the run finds it.
    auto connection = std::make_unique<Connection>();
    try {
        connection->Open(path);
    } catch (const fs::ForeignJournalError& e) {
        // The file may be sound: what is wrong lies beside it, and the box names it.
        warn(e.text(), e.text());
        return false;
    } catch (const RuntimeError&) {
        // A file the engine refuses to open is no sound database either.
        connection.reset();
    }
    if (connection && isSoundDatabase(*connection, schema::tablesOf(database))) {
        opened = std::move(connection);
        return true;
    }
    warnUnusableDatabase(path, database);
    return false;
}

void ProjectWorkspace::warnUnusableDatabase(const QString& path, schema::Database database) const
{
    const auto [german, english] = unusableDatabaseMessage(path, database);
    warn(german, english);
}

void ProjectWorkspace::warnNotStartedByFrameProgram() const
{
    warn(QStringLiteral("Programm ") + product::programTitle
             + QStringLiteral(" kann nur über das Rahmenprogramm ausgeführt werden!"),
         QStringLiteral("Program ") + product::programTitle + QStringLiteral(" can used only via the frame program!"));
}

} // namespace shell

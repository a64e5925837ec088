/*
 * Builds a throwaway set of databases on disk and points two process-wide settings at it: the
 * platform environment and the QSettings user folder. The constructor remembers what was installed
 * and the destructor puts it back, so nested workspaces must end in the reverse order of their
 * creation. Requests to start programs or open documents end up in lists that a test can inspect.
 */
#include "support/TempWorkspace.h"

#include "platform/Connection.h"
#include "platform/Settings.h"
#include "schema/DatabaseSchema.h"

#include <QDir>
#include <QSettings>
#include <QTimer>
#include <utility>

using schema::Database;

namespace {
// QSettings cannot tell where it reads from, so the workspaces keep the folder they installed.
QString installedSettingsFolder = QDir::homePath() + QStringLiteral("/.config");
} // namespace

TempWorkspace::TempWorkspace(const QString& project)
    : project_(project), previousEnvironment_(&platform::environment()),
      previousSettingsFolder_(installedSettingsFolder)
{
    programFolderPath = root() + QStringLiteral("/prog");
    QDir().mkpath(databaseFolder());
    QDir().mkpath(projectFolder());
    QDir().mkpath(programFolderPath);
    installedSettingsFolder = root() + QStringLiteral("/settings");
    // Redirected before the setting below is saved, so that the database path goes into this
    // workspace's folder and not into the one installed before.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, installedSettingsFolder);
    platform::SaveSetting(QStringLiteral("TERRAVIO"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"),
                          databaseFolder());

    for (Database d : {Database::Archive, Database::Presets, Database::InformationSystem})
        schema::createDatabase(databaseFolder() + u'/' + schema::fileNameOf(d), d);
    schema::createDatabase(projectDatabase(), Database::Project);
    schema::createDatabase(programFolderPath + QStringLiteral("/SONDRU.mdb"), Database::Project);

    platform::Connection archive;
    archive.Open(databaseFolder() + QStringLiteral("/ARCHIV.mdb"));
    // The user is stored in capitals, "tester" as TESTER, the spelling workingCopy() uses too. The
    // row is written once: a test that changes login later moves workingCopy() but leaves this row
    // as it is.
    archive.Execute(QStringLiteral("INSERT INTO [ADMIN] ([BENUTZER],[PROG],[PROJEKTSPFAD],[PROJEKT],[BEARBEITER]) "
                                   "VALUES (%1,'TERRAVIO',%2,%3,'Erika Muster')")
                        .arg(platform::sqlQuote(login.toUpper()), platform::sqlQuote(projectsFolder()),
                             platform::sqlQuote(project_)));
    // Installed last: until here platform::environment() still gives the previous environment.
    platform::setEnvironment(this);
}

TempWorkspace::~TempWorkspace()
{
    // Both are put back before dir_, a member, is destroyed after this body and removes the
    // folder.
    platform::setEnvironment(previousEnvironment_);
    installedSettingsFolder = previousSettingsFolder_;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, installedSettingsFolder);
}

QString TempWorkspace::workingCopy() const
{
    return root() + QStringLiteral("/BENUTZER/") + login.toUpper() + QStringLiteral("/SONDRU.mdb");
}

bool TempWorkspace::startProgram(const QString& path, const QStringList& arguments)
{
    // Joined without quoting, so the arguments "a b" and "a", "b" leave the same entry.
    startedPrograms << (QStringList(path) + arguments).join(u' ');
    return true;
}

void TempWorkspace::openDocument(const QString& path, const QObject* receiver, std::function<void()> unopened)
{
    if (!documentHandler) {
        // Needs a running event loop to arrive, and is dropped if the receiver is destroyed first.
        QTimer::singleShot(0, receiver, std::move(unopened));
        return;
    }
    openedDocuments << path;
}

#include "support/TempWorkspace.h"

#include "platform/Connection.h"
#include "platform/Settings.h"
#include "schema/DatabaseSchema.h"

#include <QDir>
#include <QSettings>

using schema::Database;

TempWorkspace::TempWorkspace(const QString& project) : project_(project)
{
    programFolderPath = root() + QStringLiteral("/prog");
    QDir().mkpath(databaseFolder());
    QDir().mkpath(projectFolder());
    QDir().mkpath(programFolderPath);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root() + QStringLiteral("/settings"));
    platform::SaveSetting(QStringLiteral("TERRAVIO"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"),
                          databaseFolder());

    for (Database d : {Database::Archive, Database::Presets, Database::InformationSystem})
        schema::createDatabase(databaseFolder() + u'/' + schema::fileNameOf(d), d);
    schema::createDatabase(projectDatabase(), Database::Project);
    schema::createDatabase(programFolderPath + QStringLiteral("/SONDRU.mdb"), Database::Project);

    platform::Connection archive;
    archive.Open(databaseFolder() + QStringLiteral("/ARCHIV.mdb"));
    archive.Execute(QStringLiteral("INSERT INTO [ADMIN] ([BENUTZER],[PROG],[PROJEKTSPFAD],[PROJEKT],[BEARBEITER]) "
                                   "VALUES (%1,'TERRAVIO',%2,%3,'Erika Muster')")
                        .arg(platform::sqlQuote(login.toUpper()), platform::sqlQuote(projectsFolder()),
                             platform::sqlQuote(project_)));
    platform::setEnvironment(this);
}

TempWorkspace::~TempWorkspace()
{
    platform::setEnvironment(nullptr);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::homePath() + QStringLiteral("/.config"));
}

QString TempWorkspace::workingCopy() const
{
    return root() + QStringLiteral("/BENUTZER/") + login.toUpper() + QStringLiteral("/SONDRU.mdb");
}

bool TempWorkspace::startProgram(const QString& path, const QStringList& arguments)
{
    startedPrograms << (QStringList(path) + arguments).join(u' ');
    return true;
}

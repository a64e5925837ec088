/*
 * Builds the workspace in steps that depend on each other. prepare creates the folders and
 * databases, writeAdministrationRow then needs the archive database to open, and finish sets the
 * settings key, starts the program if asked and keeps the folders. Until that last call folders_
 * still owns what it created.
 */
#include "frame/FrameSetup.h"

#include "frame/FrameTexts.h"
#include "platform/Connection.h"
#include "platform/Environment.h"
#include "platform/ProductNames.h"
#include "platform/Recordset.h"
#include "platform/Settings.h"
#include "platform/files/FileSystem.h"
#include "schema/DatabaseSchema.h"

#include <QFileInfo>
#include <stdexcept>

using schema::Database;

QString FrameSetup::projectDatabase() const
{
    return product::projectDatabase(options_.projectsFolder, options_.project);
}

void FrameSetup::prepare()
{
    createDatabaseFolder();
    createProject();
}

void FrameSetup::finish()
{
    const auto setDatabaseFolder = [](const QString& folder) {
        platform::SaveSetting(product::settingsApplication, product::settingsSection, product::settingsKey, folder);
    };
    // Read before the key is overwritten, so that a failed start can put it back.
    const QString earlier =
        platform::GetSetting(product::settingsApplication, product::settingsSection, product::settingsKey);
    setDatabaseFolder(options_.databaseFolder);
    if (options_.start) {
        try {
            startProgram();
        } catch (...) {
            // The folders created by this run go when the object ends without keep(), so the key
            // must not go on pointing at them.
            setDatabaseFolder(earlier);
            throw;
        }
    }
    folders_.keep();
}

void FrameSetup::createDatabaseFolder()
{
    folders_.make(options_.databaseFolder);
    for (Database d : {Database::Archive, Database::Presets, Database::InformationSystem}) {
        const QString path = options_.databaseFolder + u'/' + schema::fileNameOf(d);
        // Tested file by file, so a folder with one database missing gets just that one.
        if (!QFileInfo::exists(path))
            schema::createDatabase(path, d);
    }
}

void FrameSetup::createProject()
{
    folders_.make(options_.projectsFolder + u'/' + options_.project);
    // Returns before the template is looked for: an existing project can be used without one.
    if (QFileInfo::exists(projectDatabase()))
        return;
    const QString templateDatabase = options_.programFolder + u'/' + product::databaseFile;
    if (!platform::fs::FileExists(templateDatabase))
        throw std::runtime_error(frametext::missingTemplate(templateDatabase).toStdString());
    platform::fs::CopyFile(templateDatabase, projectDatabase());
}

void FrameSetup::writeAdministrationRow()
{
    platform::Connection archive;
    archive.Open(options_.databaseFolder + u'/' + schema::fileNameOf(Database::Archive));
    platform::Recordset row;
    product::openAdministrationRow(row, QStringLiteral("*"), archive);
    // A user without a row gets a new one under the user key; otherwise the existing row is
    // changed, and its columns not named below keep their values.
    if (row.eof()) {
        row.AddNew();
        row.Fields(QStringLiteral("BENUTZER")) = platform::Value::fromText(product::userKey());
    } else {
        row.MoveFirst();
    }
    row.Fields(QStringLiteral("PROG")) = platform::Value::fromText(product::frameProgram);
    row.Fields(QStringLiteral("PROJEKTSPFAD")) = platform::Value::fromText(options_.projectsFolder);
    row.Fields(QStringLiteral("PROJEKT")) = platform::Value::fromText(options_.project);
    row.Fields(QStringLiteral("BEARBEITER")) =
        platform::Value::fromText(options_.editor.isEmpty() ? platform::environment().loginName() : options_.editor);
    row.Update();
    row.Close();
}

void FrameSetup::startProgram()
{
    const QString program = options_.programFolder + u'/' + product::programTitle;
    if (!platform::environment().startProgram(program, {}))
        throw std::runtime_error(frametext::cannotStart(program).toStdString());
}

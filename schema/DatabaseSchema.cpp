#include "schema/DatabaseSchema.h"

#include "schema/ScriptTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// The scripts are compiled into this static library; its resources must be registered by
// hand, and Q_INIT_RESOURCE may not stand inside a namespace.
static void registerSchemaResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(schema);
        return true;
    }();
    (void)registered;
}

namespace schema {

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;

// Removes whatever a failure leaves of the file under construction, its journal included;
// once the file has been renamed into place there is nothing left to remove.
class BuildingFile {
public:
    explicit BuildingFile(QString path) : path_(std::move(path)) { }
    BuildingFile(const BuildingFile&) = delete;
    BuildingFile& operator=(const BuildingFile&) = delete;
    ~BuildingFile()
    {
        QFile::remove(path_);
        QFile::remove(path_ + QStringLiteral("-journal"));
    }

private:
    QString path_;
};

struct DatabaseFiles {
    const char* fileName; // the database file
    const char* script;   // the resource holding its SQL
};

DatabaseFiles filesOf(Database database)
{
    switch (database) {
    case Database::Project:
        return {"SONDRU.mdb", ":/schema/project.sql"};
    case Database::Archive:
        return {"ARCHIV.mdb", ":/schema/archiv.sql"};
    case Database::Presets:
        return {"VORGABE.mdb", ":/schema/vorgabe.sql"};
    case Database::InformationSystem:
        return {"VALREG.mdb", ":/schema/valreg.sql"};
    }
    throw std::invalid_argument("unknown database kind");
}

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("Cannot create the database %1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

// Opens (or creates) the database at filePath and runs the script on it in one transaction:
// either every table is made or the file stays an empty database.
ConnectionHandle openWithScript(const QString& filePath, const QString& script)
{
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(filePath).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ConnectionHandle connection(raw);
    if (opened != SQLITE_OK)
        fail(filePath, QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)));

    const std::string statements = "BEGIN;\n" + script.toStdString() + "\nCOMMIT;";
    char* error = nullptr;
    if (sqlite3_exec(connection.get(), statements.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        fail(filePath, message);
    }
    return connection;
}

} // namespace

QString fileNameOf(Database database) { return QString::fromLatin1(filesOf(database).fileName); }

QString sqlOf(Database database)
{
    registerSchemaResources();
    QFile script(QString::fromLatin1(filesOf(database).script));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("The schema script %1 is missing").arg(script.fileName()).toStdString());
    return QString::fromUtf8(script.readAll());
}

QMap<QString, QStringList> tablesOf(Database database)
{
    QMap<QString, QStringList> tables;
    for (const ScriptTable& table : scriptTables()) {
        if (table.database != database)
            continue;
        QStringList& columns = tables[QString::fromLatin1(table.name)];
        for (const char* column : table.columns)
            columns << QString::fromLatin1(column);
    }
    return tables;
}

void createDatabase(const QString& path, Database database)
{
    if (QFileInfo::exists(path))
        fail(path, QStringLiteral("the file already exists"));
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        fail(path, QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(target.absolutePath())));

    // Built under a temporary name beside the target, so a failure leaves no half-made file
    // and the final rename stays on one file system. SQLite creates the file itself, so it
    // gets the permissions of any file the user makes.
    const QString buildingPath = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    const BuildingFile building(buildingPath);
    openWithScript(buildingPath, sqlOf(database));

    // Renaming never replaces a file, so one made meanwhile under that name stays as it is.
    if (!QFile::rename(buildingPath, path))
        fail(path, QStringLiteral("the finished file cannot be renamed into place"));
}

} // namespace schema

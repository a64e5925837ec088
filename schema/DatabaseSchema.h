#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace schema {

// The database files of the program; each is an SQLite file under its historical name.
enum class Database { Project, Archive, Presets, InformationSystem };

// "SONDRU.mdb", "ARCHIV.mdb", "VORGABE.mdb" or "VALREG.mdb".
QString fileNameOf(Database database);

// The SQL script that creates every table and index of the database.
QString sqlOf(Database database);

// The tables the script of the database creates, by name, each with its column names in order.
QMap<QString, QStringList> tablesOf(Database database);

// Creates a new database file at path holding the empty tables of the given database.
// The file appears complete or not at all. Throws std::runtime_error when path already
// exists (it is never overwritten) or when the file cannot be made.
void createDatabase(const QString& path, Database database);

} // namespace schema

#pragma once

#include <QString>

namespace schema {

// The database files of the program; each is an SQLite file under its historical name.
enum class Database { Project, Archive, Presets, InformationSystem };

// "SONDRU.mdb", "ARCHIV.mdb", "VORGABE.mdb" or "VALREG.mdb".
QString fileNameOf(Database database);

// The SQL script that creates every table and index of the database.
QString sqlOf(Database database);

// Creates a new database file at path holding the empty tables of the given database.
// The file appears complete or not at all. Throws std::runtime_error when path already
// exists (it is never overwritten) or when the file cannot be made.
void createDatabase(const QString& path, Database database);

} // namespace schema

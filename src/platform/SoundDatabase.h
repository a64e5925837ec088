#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace platform {

class Connection;

// What SQLite's quick check finds wrong in the open database; empty when it finds nothing.
QStringList damageFound(Connection& database);

// Whether the file at path can serve as a database holding each of the tables (by name, with at
// least the listed columns; more tables or columns do no harm): it opens as a database, passes
// the quick check and holds them. Opening plays back a journal a killed writer left beside the
// file, so the file is judged as every later reader will find it.
bool isSoundDatabase(const QString& path, const QMap<QString, QStringList>& tables);

} // namespace platform

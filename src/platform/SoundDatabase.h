#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace platform {

class Connection;

// Whether the open database can serve as one holding each of the tables (by name, with at least
// the listed columns; more tables or columns do no harm): it passes the quick check and holds
// them. A database the engine refuses to read is no sound database either.
bool isSoundDatabase(Connection& database, const QMap<QString, QStringList>& tables);

// The same for the file at path, which it opens. Opening plays back a journal a killed writer
// left beside the file, so the file is judged as every later reader will find it.
bool isSoundDatabase(const QString& path, const QMap<QString, QStringList>& tables);

} // namespace platform

#pragma once

#include "platform/Connection.h"
#include "platform/Environment.h"
#include "platform/Recordset.h"
#include "platform/Value.h"

#include <QString>

// Names the program shares with its frame program and the rest of the product family: the
// program and settings names, the database file and the user's row of the administration table.
namespace product {

inline const QString programTitle = QStringLiteral("SONDRU");
inline const QString productName = QStringLiteral("Sondrumex");
inline const QString frameProgram = QStringLiteral("TERRAVIO");

inline const QString settingsApplication = QStringLiteral("TERRAVIO");
inline const QString settingsSection = QStringLiteral("Extras");
inline const QString settingsKey = QStringLiteral("Datenbankpfad");

// The template beside the program, every project database and the working copy share this name.
inline const QString databaseFile = programTitle + QStringLiteral(".mdb");

inline QString projectDatabase(const QString& projectsFolder, const QString& project)
{
    return projectsFolder + u'/' + project + u'/' + databaseFile;
}

// The user's key in the ADMIN table and the name of his working-copy folder: the login in upper
// case, "UNBEK." when the system cannot tell.
inline QString userKey()
{
    const QString login = platform::environment().loginName();
    return login.isEmpty() ? QStringLiteral("UNBEK.") : login.toUpper();
}

// Opens the given columns of the user's row in the ADMIN table: no row when the frame program
// has not entered him.
inline void openAdministrationRow(platform::Recordset& row, const QString& columns, platform::Connection& archive)
{
    row.Open(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM [ADMIN] WHERE [BENUTZER]=?"), archive,
             {platform::Value::fromText(userKey())});
}

} // namespace product

#pragma once

#include "ShellFixture.h"

#include <QString>
#include <QStringList>

// Another program begins to add its record "FREMD" (id 90) to a database in a transaction that
// `begin` opens.
inline QStringList foreignRecord(const char* begin)
{
    return {QString::fromUtf8(begin), QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (90, 'FREMD')")};
}

// How many of the other program's records the database holds.
inline int foreignRecordsIn(const QString& database)
{
    return rowCount(database, QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='FREMD'"));
}

// The start's box for a project database another program uses, in the language of `sprache`.
inline QString projectInUseMessage(int sprache, const QString& project)
{
    return sprache == 1 ? QStringLiteral("The project database ") + project
            + QStringLiteral(" is in use by another program!\nSONDRU can be started only once it is free.")
                        : QStringLiteral("Die Projektdatenbank ") + project
            + QStringLiteral(" wird gerade von einem anderen Programm verwendet!\n"
                             "SONDRU kann erst gestartet werden, wenn sie frei ist.");
}

// The box of a command refused with error 70 because the file is a database in use.
inline QString inUseError(const QString& file)
{
    return QStringLiteral("VB-Error: 70\nDie Datenbankdatei wird gerade verwendet: ") + file;
}

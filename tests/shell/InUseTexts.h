#pragma once

#include <QString>
#include <QStringList>

// Another program begins to add its record "FREMD" (id 90) to a database in a transaction that
// `begin` opens.
inline QStringList foreignRecord(const char* begin)
{
    return {QString::fromUtf8(begin), QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (90, 'FREMD')")};
}

// The start's box for a project database another program uses.
inline QString projectInUseMessage(const QString& project)
{
    return QStringLiteral("Die Projektdatenbank ") + project
        + QStringLiteral(" wird gerade von einem anderen Programm verwendet!\n"
                         "SONDRU kann erst gestartet werden, wenn sie frei ist.");
}

// The box of a command refused with error 70 because the file is a database in use.
inline QString inUseError(const QString& file)
{
    return QStringLiteral("VB-Error: 70\nDie Datenbankdatei wird gerade verwendet: ") + file;
}

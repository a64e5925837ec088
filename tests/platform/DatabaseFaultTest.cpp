// What the database engine finds wrong with a file reaches the user as a description in the
// program's language under the number the program gives it, never as the engine's own English.
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"
#include "schema/DatabaseSchema.h"
#include "support/LocaleScope.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The query must yield at least one row, since column 0 is read without a look at eof(). The
// number comes back as a double, which holds page sizes and page numbers exactly, so callers may
// cast it to an integer.
double firstNumber(Connection& db, const QString& sql)
{
    Recordset rows(sql, db);
    return toDouble(rows.Fields(0).value());
}

// Overwrites the page of the table's rows with bytes no database holds.
void damageTable(const QString& path, const QString& table)
{
    Connection db;
    db.Open(path);
    const auto pageSize = static_cast<qint64>(firstNumber(db, QStringLiteral("PRAGMA page_size")));
    const auto page = static_cast<qint64>(
        firstNumber(db, QStringLiteral("SELECT [rootpage] FROM [sqlite_master] WHERE [name]='") + table + u'\''));
    // Both numbers are known by now, and the engine lets go of the file before its bytes are
    // changed behind its back.
    db.Close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so page 3 at a page size of 4096 starts at byte (3 - 1) * 4096 =
    // 8192. Page 1 with the header and the schema stays intact, which is why the file can still be
    // opened afterwards.
    file.seek((page - 1) * pageSize);
    file.write(QByteArray(pageSize, '\xa5'));
}

// The holder's own insert in the locked case shows that this statement is valid, so a refusal
// comes from the state of the connection and not from the SQL.
void addRecord(Connection& db) { db.Execute(QStringLiteral("INSERT INTO [M1] ([IDM],[KOM]) VALUES (7,'x')")); }

struct Fault {
    const char* name;
    // Does to the database at the path what makes the engine refuse, then asks it of the engine.
    std::function<void(const QString& path)> provoke;
    int number;
    const char* english;
    const char* german;
    bool namesTheFile; // the description is followed by ": " and the file's path
};

} // namespace

// Runs each fault once per language. The fault has to raise a RuntimeError out of provoke, and its
// number and whole text are then compared.
TEST(DatabaseFault, EachIsDescribedInTheProgramsLanguage)
{
    const std::vector<Fault> faults{
        {"damaged rows",
         [](const QString& path) {
             // Opening succeeds here and the damage is met only when the rows are read, hence
             // SqlRejected without a path. The next case has the same description but fails in
             // Open, hence OpenFailed with the path.
             damageTable(path, QStringLiteral("E2"));
             Connection db;
             db.Open(path);
             Recordset rows(QStringLiteral("SELECT * FROM [E2]"), db);
         },
         err::SqlRejected, "The database file is damaged", "Die Datenbankdatei ist beschädigt", false},
        {"no database at all",
         [](const QString& path) {
             QFile file(path);
             if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                 file.write(QByteArray(8192, 'x'));
             file.close();
             Connection db;
             db.Open(path);
         },
         err::OpenFailed, "The database file is damaged", "Die Datenbankdatei ist beschädigt", true},
        {"missing file",
         [](const QString& path) {
             QFile::remove(path);
             Connection db;
             db.Open(path);
         },
         err::OpenFailed, "File not found", "Datei nicht gefunden", true},
        {"locked by another connection",
         [](const QString& path) {
             Connection db;
             db.Open(path);
             // Without a wait the engine answers at once. Waiting could not help, as the holder is
             // used from this same thread and cannot end its transaction meanwhile.
             db.Execute(QStringLiteral("PRAGMA busy_timeout=0"));
             Connection holder;
             holder.Open(path);
             holder.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
             addRecord(holder);
             addRecord(db);
         },
         err::SqlRejected, "The database is locked by another program",
         "Die Datenbank ist von einem anderen Programm gesperrt", false},
        {"read-only",
         [](const QString& path) {
             Connection db;
             db.Open(path);
             // Makes the engine refuse writes on this connection alone; the permissions of the
             // file stay as they are.
             db.Execute(QStringLiteral("PRAGMA query_only=1"));
             addRecord(db);
         },
         err::SqlRejected, "The database file is read-only", "Die Datenbankdatei ist schreibgeschützt", false},
        {"full",
         [](const QString& path) {
             Connection db;
             db.Open(path);
             const double pages = firstNumber(db, QStringLiteral("PRAGMA page_count"));
             // The limit is the present size, so the new table finds no room for its root page.
             // QString::number prints a double with six significant digits, which gives a plain
             // integer for a small new database, 40 as "40", but 1000000 as "1e+06".
             db.Execute(QStringLiteral("PRAGMA max_page_count=") + QString::number(pages));
             db.Execute(QStringLiteral("CREATE TABLE [GROWN] ([X] TEXT)"));
         },
         err::DiskFull, "Disk full", "Datenträger voll", false},
    };
    for (const bool english : {true, false}) {
        const LocaleScope locale(english ? UserLocale::english() : UserLocale::german());
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(fault.name) + (english ? " (English)" : " (German)"));
            // Faults remove, overwrite or lock the file, so each run gets a new folder and
            // database.
            QTemporaryDir dir;
            const QString path = dir.path() + QStringLiteral("/SONDRU.mdb");
            schema::createDatabase(path, schema::Database::Project);
            try {
                fault.provoke(path);
                // Reached only if nothing was raised; without it such a run would pass unnoticed,
                // as the checks stand in the handler.
                ADD_FAILURE() << "the engine took it";
            } catch (const RuntimeError& e) {
                QString expected = QString::fromUtf8(english ? fault.english : fault.german);
                if (fault.namesTheFile)
                    expected += QStringLiteral(": ") + path;
                EXPECT_EQ(e.number(), fault.number);
                EXPECT_EQ(e.text(), expected);
            }
        }
    }
}

// An error in the statement itself is not translated: the engine's text passes through unchanged,
// with the column named without its brackets.
TEST(DatabaseFault, AStatementTheEngineRefusesKeepsTheEnginesReasonNamingItsFault)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/SONDRU.mdb");
    schema::createDatabase(path, schema::Database::Project);
    Connection db;
    db.Open(path);
    try {
        Recordset rows(QStringLiteral("SELECT [NOSUCH] FROM [E1]"), db);
        ADD_FAILURE() << "the engine took it";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::SqlRejected);
        EXPECT_EQ(e.text(), QStringLiteral("no such column: NOSUCH"));
    }
}

/*
 * Checks that a watch judges writes by their net effect, that is, whether the database differs
 * from what it was when the watch was made. The tests start from two known rows in E1, run SQL
 * through the fixture's one connection and ask anythingChanged() while the watch still lives.
 * Nested watches, nested transactions and a closed connection are covered too. The last test makes
 * no watch and compares the bytes of the file instead.
 */
#include "platform/RowChangeWatch.h"
#include "ProjectDatabase.h"
#include "platform/Transaction.h"

#include <QFile>
#include <functional>

namespace {

using platform::RowChangeWatch;
using platform::Transaction;

class RowChanges : public ProjectDatabase {
protected:
    void SetUp() override
    {
        // Has to come first: it opens the database that addRecord writes to.
        ProjectDatabase::SetUp();
        addRecord(1, QStringLiteral("A"), true);
        addRecord(2, QStringLiteral("B"), false);
    }

    void run(const char* sql) { db.Execute(QString::fromLatin1(sql)); }

    // Gives an empty array when the file cannot be opened.
    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

struct WriteCase {
    const char* name;
    // Run in this order; an empty list writes nothing.
    std::vector<const char*> statements;
    bool changed;
};

TEST_F(RowChanges, JudgeWritesByWhatTheyCameTo)
{
    // The results follow from the starting rows, A for ID 1 and B for ID 2. Setting ID 1 to X and
    // back to A ends where it began, so false. Setting ID 1 to X and ID 2 to A leaves X and A, so
    // true, although one row holds an A again.
    const std::vector<WriteCase> cases{
        {"nothing written", {}, false},
        {"a value written as it stood", {"UPDATE [E1] SET [KEN]='A' WHERE [ID]=1"}, false},
        {"a value changed and set back",
         {"UPDATE [E1] SET [KEN]='X' WHERE [ID]=1", "UPDATE [E1] SET [KEN]='A' WHERE [ID]=1"},
         false},
        {"a row added and removed again",
         {"INSERT INTO [E1] ([ID],[KEN]) VALUES (9,'N')", "DELETE FROM [E1] WHERE [ID]=9"},
         false},
        {"a value changed", {"UPDATE [E1] SET [KEN]='X' WHERE [ID]=1"}, true},
        {"a value changed only in case", {"UPDATE [E1] SET [KEN]='a' WHERE [ID]=1"}, true},
        {"a value changed in another row and set back in this one",
         {"UPDATE [E1] SET [KEN]='X' WHERE [ID]=1", "UPDATE [E1] SET [KEN]='A' WHERE [ID]=2"},
         true},
        {"a row added", {"INSERT INTO [E1] ([ID],[KEN]) VALUES (9,'N')"}, true},
        {"a row removed", {"DELETE FROM [E1] WHERE [ID]=2"}, true},
        {"a table added", {"CREATE TABLE [X] ([A] INTEGER)"}, true},
        {"a rowid changed and set back",
         {"UPDATE [E1] SET rowid=100 WHERE [ID]=1", "UPDATE [E1] SET rowid=1 WHERE [ID]=1"},
         false},
        {"a row moved to another rowid", {"UPDATE [E1] SET rowid=100 WHERE [ID]=1"}, true},
        {"a row added to a table whose column is named rowid", {"INSERT INTO [Shadow] VALUES (50, 2)"}, true},
        {"a row added to a table without rowid", {"INSERT INTO [Keyed] VALUES (1, 2)"}, true},
    };
    // Both tables are made before a watch exists, so creating them counts as a change in no case.
    // In Shadow an ordinary column takes the name rowid and hides SQLite's own; Keyed has no rowid
    // at all.
    run("CREATE TABLE [Shadow] (rowid INTEGER, x INTEGER)");
    run("CREATE TABLE [Keyed] (k INTEGER PRIMARY KEY, v INTEGER) WITHOUT ROWID");
    for (const WriteCase& c : cases) {
        // Never committed, so the writes of a case are undone at the end of its pass and the next
        // case meets the same rows.
        Transaction writes(db);
        const RowChangeWatch watch(db);
        for (const char* sql : c.statements)
            run(sql);
        EXPECT_EQ(watch.anythingChanged(), c.changed) << c.name;
    }
}

TEST_F(RowChanges, JudgeTheRowsOfTablesAndSchemasWhateverTheirNames)
{
    const char* const names[] = {"O'Neil", "a\"b", "x]y", "`q`", "x' OR '1'='1", "50%_", "a b"};
    // The attached schema has a name as awkward as the tables', so both halves of the qualified
    // name need quoting.
    db.Execute(QStringLiteral("ATTACH DATABASE ':memory:' AS ") + platform::sqlName(QStringLiteral("s]'\"`")));
    for (const QString& schema : {QStringLiteral("main"), QStringLiteral("s]'\"`")})
        for (const char* name : names) {
            const QString table = platform::sqlName(schema) + u'.' + platform::sqlName(QString::fromUtf8(name));
            db.Execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" ([V] INTEGER)"));
            db.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (1)"));
            // Each pass starts from V = 1: the first writes 1 over 1 and must count as unchanged,
            // the second writes 2.
            for (const bool changed : {false, true}) {
                const RowChangeWatch watch(db);
                db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET [V]=") + (changed ? u'2' : u'1'));
                EXPECT_EQ(watch.anythingChanged(), changed) << schema.toStdString() << '.' << name;
                db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET [V]=1"));
            }
        }
}

TEST_F(RowChanges, CountOnlyWhatWasWrittenWhileWatching)
{
    run("UPDATE [E1] SET [KEN]='X' WHERE [ID]=1");
    // Starts with X already in place, so going to Y and back to X is no change, though the
    // fixture's value was A.
    const RowChangeWatch watch(db);
    run("UPDATE [E1] SET [KEN]='Y' WHERE [ID]=1");
    run("UPDATE [E1] SET [KEN]='X' WHERE [ID]=1");
    EXPECT_FALSE(watch.anythingChanged());
}

TEST_F(RowChanges, AnOuterWatchSeesWhatAnInnerOneSaw)
{
    // ID 1 changes while both watches live, ID 2 after the inner one has ended. The outer watch
    // reports no change once the rows are A and B again, so it still measures from its own start,
    // and asking it once does not end it.
    const RowChangeWatch outer(db);
    {
        const RowChangeWatch inner(db);
        run("UPDATE [E1] SET [KEN]='X' WHERE [ID]=1");
        EXPECT_TRUE(inner.anythingChanged());
    }
    run("UPDATE [E1] SET [KEN]='Y' WHERE [ID]=2");
    EXPECT_TRUE(outer.anythingChanged());
    run("UPDATE [E1] SET [KEN]='A' WHERE [ID]=1");
    run("UPDATE [E1] SET [KEN]='B' WHERE [ID]=2");
    EXPECT_FALSE(outer.anythingChanged());
}

TEST_F(RowChanges, WhatAnInnerTransactionRolledBackCountsAsNeverWritten)
{
    const RowChangeWatch watch(db);
    {
        // Ends uncommitted at the closing brace, so both writes are undone before the watch is
        // asked.
        Transaction inner(db);
        run("UPDATE [E1] SET [KEN]='X' WHERE [ID]=1");
        run("INSERT INTO [E1] ([ID],[KEN]) VALUES (9,'N')");
    }
    EXPECT_FALSE(watch.anythingChanged());
}

TEST_F(RowChanges, AClosedConnectionCountsAsChanged)
{
    const RowChangeWatch watch(db);
    // Nothing was written, so the answer comes from the closed connection alone.
    db.Close();
    EXPECT_TRUE(watch.anythingChanged());
}

// Ending a transaction without committing must not write the pages it restored back to disk.
TEST_F(RowChanges, ATransactionLeftUncommittedLeavesTheFileAsItWas)
{
    const QByteArray before = fileBytes();
    {
        Transaction outer(db);
        run("UPDATE [E1] SET [KEN]='X' WHERE [ID]=1");
        // Ends before outer, being declared after it; neither is committed.
        Transaction inner(db);
        run("UPDATE [E1] SET [KEN]='Y' WHERE [ID]=2");
    }
    EXPECT_EQ(fileBytes(), before);
    // SQLite keeps its rollback journal under this name beside the database, so a leftover would
    // show here.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]")), (QStringList{"A", "B"}));
}

} // namespace

/*
 * Runs the same SQL text more than once on one connection and checks that the later run carries
 * nothing over from the earlier one: old rows, old values, a half-read position, another file, an
 * outdated schema. The cases work on the fixture's connection `db` and read back mostly through
 * `column(sql)`, whose result is compared as a list of texts. Repeating the text exactly is what
 * brings a kept statement into play, so the two uses within a case must stay the same letter for
 * letter.
 */
#include "ProjectDatabase.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"
#include "schema/DatabaseSchema.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform;

namespace {

// A connection keeps the statements it prepared for the next caller of the same text; these
// tests hold it to reading and writing exactly what a freshly prepared statement would.
class KeptStatements : public ProjectDatabase { };

TEST_F(KeptStatements, ATextAskedForAgainRunsAgainWithItsNewValues)
{
    const QString sql = QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]");
    addRecord(1, QStringLiteral("A"), true);
    EXPECT_EQ(column(sql), QStringList{"A"});
    addRecord(2, QStringLiteral("B"), true);
    EXPECT_EQ(column(sql), (QStringList{"A", "B"}));

    // The set stays open over both updates, and the check reads with the very text the set was
    // opened with. A value left over from the first pass would show as "first" where "second" is
    // expected.
    Recordset rs(QStringLiteral("SELECT [KOM] FROM [E1] WHERE [ID]=1"), db);
    for (const QString& comment : {QStringLiteral("first"), QStringLiteral("second")}) {
        rs.Fields(0) = Value::fromText(comment);
        rs.Update();
        EXPECT_EQ(column(QStringLiteral("SELECT [KOM] FROM [E1] WHERE [ID]=1")), QStringList{comment});
    }
}

TEST_F(KeptStatements, AStatementInUseIsNotHandedOutTwice)
{
    const QString sql = QStringLiteral("SELECT [ID] FROM [E1]");
    // Both handles live to the end of the test. Were the first a temporary, its statement would be
    // free again and the second call could rightly return the same pointer.
    const auto held = db.statement(sql);
    const auto second = db.statement(sql);
    EXPECT_NE(held->get(), second->get());
}

TEST_F(KeptStatements, AStatementLeftInTheMiddleOfItsRowsStartsAgain)
{
    addRecord(1, QStringLiteral("A"), true);
    addRecord(2, QStringLiteral("B"), true);
    const QString sql = QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]");
    // The handle is a temporary and ends with this line, after one of two rows. The next run must
    // begin at "A" again, not go on with "B".
    ASSERT_EQ(sqlite3_step(db.statement(sql)->get()), SQLITE_ROW);
    EXPECT_EQ(column(sql), (QStringList{"A", "B"}));
}

TEST_F(KeptStatements, AReopenedConnectionReadsItsNewFile)
{
    const QString sql = QStringLiteral("SELECT [KEN] FROM [E1]");
    addRecord(1, QStringLiteral("A"), true);
    EXPECT_EQ(column(sql), QStringList{"A"});

    const QString other = dir.filePath(QStringLiteral("other.mdb"));
    schema::createDatabase(other, schema::Database::Project);
    db.Close();
    db.Open(other);
    // The row has ID 1 in both files, so only its KEN, "A" or "B", tells which file answered.
    addRecord(1, QStringLiteral("B"), true);
    EXPECT_EQ(column(sql), QStringList{"B"});
}

TEST_F(KeptStatements, ASchemaChangeIsSeenByTheSameText)
{
    db.Execute(QStringLiteral("CREATE TABLE [T] ([X] INTEGER)"));
    db.Execute(QStringLiteral("INSERT INTO [T] ([X]) VALUES (1)"));
    const QString sql = QStringLiteral("SELECT * FROM [T]");
    EXPECT_EQ(Recordset(sql, db).FieldCount(), 1);

    db.Execute(QStringLiteral("ALTER TABLE [T] ADD COLUMN [Y] VARCHAR(2)"));
    {
        Recordset rs(sql, db);
        ASSERT_EQ(rs.FieldCount(), 2);
        rs.Fields(QStringLiteral("Y")) = Value::fromText(QStringLiteral("ab"));
        rs.Update();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [Y] FROM [T]")), QStringList{"ab"});

    db.Execute(QStringLiteral("DROP TABLE [T]"));
    db.Execute(QStringLiteral("CREATE TABLE [T] ([Z] DOUBLE, [X] INTEGER)"));
    db.Execute(QStringLiteral("INSERT INTO [T] ([Z],[X]) VALUES (2.5, 3)"));
    // The new table has two columns like the altered one, so the count alone could not show an
    // outdated reading. Z in first place, holding 2.5, does.
    Recordset rs(sql, db);
    ASSERT_EQ(rs.FieldCount(), 2);
    EXPECT_EQ(rs.Fields(0).Name(), QStringLiteral("Z"));
    EXPECT_EQ(rs.Fields(0).value(), Value::fromDouble(2.5));
}

// An open set converts what it is given by the declarations in force when it is given, even
// after the table was declared anew.
TEST_F(KeptStatements, ASetConvertsByTheDeclarationsInForce)
{
    db.Execute(QStringLiteral("CREATE TABLE [T] ([X] INTEGER, [Y] VARCHAR(2))"));
    db.Execute(QStringLiteral("INSERT INTO [T] ([X]) VALUES (1)"));
    Recordset rs(QStringLiteral("SELECT [X],[Y] FROM [T]"), db);
    // Three characters do not fit VARCHAR(2), and the assignment itself fails, before any Update.
    // Below, the same set takes the same text once Y is declared VARCHAR(5).
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(QStringLiteral("Y")) = Value::fromText(QStringLiteral("abc")); }),
              err::DataTooLong);

    db.Execute(QStringLiteral("DROP TABLE [T]"));
    db.Execute(QStringLiteral("CREATE TABLE [T] ([X] INTEGER, [Y] VARCHAR(5))"));
    db.Execute(QStringLiteral("INSERT INTO [T] ([X]) VALUES (1)"));
    rs.Fields(QStringLiteral("Y")) = Value::fromText(QStringLiteral("abc"));
    rs.Update();
    EXPECT_EQ(column(QStringLiteral("SELECT [Y] FROM [T]")), QStringList{"abc"});

    db.Execute(QStringLiteral("DROP TABLE [T]"));
    // With the table gone there is no declaration left to convert by, so even a fitting integer is
    // refused.
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(QStringLiteral("X")) = Value::fromInt32(2); }), err::NotUpdatable);
}

// A setting made by a kept PRAGMA is made again each time the text runs.
TEST_F(KeptStatements, APragmaActsEveryTimeItRuns)
{
    const QString setLarge = QStringLiteral("PRAGMA cache_size=123");
    column(setLarge);
    column(QStringLiteral("PRAGMA cache_size=45"));
    // This repeats the first text after another one set 45. If the kept statement did nothing on
    // its second run, the reading below would be 45 instead of 123.
    column(setLarge);
    EXPECT_EQ(column(QStringLiteral("PRAGMA cache_size")), QStringList{"123"});
}

} // namespace

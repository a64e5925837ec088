/*
 * Exercises connections, row sets and transactions against real SQLite files, from opening and
 * typed reading to writing back and nested commits. Most tests use the fixture's open connection
 * and its file, put rows in through addRecord or plain SQL, and act on them through a Recordset. A
 * value assigned to a field is converted at once but reaches the table only with Update. Results
 * are mostly read back through a new set or the column helper, so that they come from the database
 * and not from the set that wrote them. Refusals are compared by number, where 0 means that
 * nothing was raised.
 */
#include "ProjectDatabase.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/Transaction.h"
#include "platform/UserLocale.h"
#include "schema/DatabaseSchema.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

// SQLite by itself would create a missing file and take an empty one for a new database, so Open
// has to refuse both. A text file and a folder must give the same error number.
TEST(Connection, RefusesFilesThatAreNoDatabaseAndNeverCreatesOne)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/missing.mdb");
    const QString empty = dir.path() + QStringLiteral("/empty.mdb");
    const QString text = dir.path() + QStringLiteral("/text.mdb");
    // Opening for writing creates the file with zero bytes, and the temporary QFile closes it at
    // the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile plain(text);
    plain.open(QIODevice::WriteOnly);
    plain.write("Dies ist keine Datenbank, sondern ein Brief.\n");
    plain.close();

    // Each path gets its own connection, so isOpen() tells of this attempt alone.
    for (const QString& path : {missing, empty, text, dir.path()}) {
        Connection db;
        EXPECT_EQ(errorNumberOf([&] { db.Open(path); }), err::OpenFailed) << path.toStdString();
        EXPECT_FALSE(db.isOpen());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"empty.mdb", "text.mdb"}))
        << "no database, journal or other file is made";
    // The engine would write its header into an empty file on the first change; a size of 0 shows
    // that it did not.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

// Each apostrophe inside the value is doubled. Undoubled, the one after x would end the literal,
// and the rest would become a condition that is true for every row.
TEST(Connection, QuotesValuesSoTheyCannotChangeAStatement)
{
    EXPECT_EQ(sqlQuote(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(sqlQuote(QStringLiteral("x' OR '1'='1")), QStringLiteral("'x'' OR ''1''=''1'"));
}

// A wrong column, a wrong table and a syntax error raise the same number, and from the very call
// that is given the statement. A caller need not read a field to learn of it.
TEST_F(ProjectDatabase, RejectedStatementsRaiseAtOpen)
{
    Recordset rs;
    EXPECT_EQ(errorNumberOf([&] { rs.Open(QStringLiteral("SELECT [NOPE] FROM [E1]"), db); }), err::SqlRejected);
    EXPECT_EQ(errorNumberOf([&] { rs.Open(QStringLiteral("SELECT * FROM [NOTABLE]"), db); }), err::SqlRejected);
    EXPECT_EQ(errorNumberOf([&] { db.Execute(QStringLiteral("DELETE FORM E1")); }), err::SqlRejected);
}

// Without a row, a known column raises NoCurrentRecord when its value is read, and so does moving
// on from the end. An unknown name is still reported as ItemNotFound, so the lookup of names does
// not depend on a row.
TEST_F(ProjectDatabase, EmptySetIsAtEndAtOnceAndHasNoCurrentRow)
{
    Recordset rs("SELECT [KEN] FROM [E1] WHERE [AKT]=true", db);
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorNumberOf([&] { rs.Fields("KEN").value(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.Fields("NOPE"); }), err::ItemNotFound);
}

TEST_F(ProjectDatabase, CountsRowsExactlyAndMovesThroughThem)
{
    for (int id = 1; id <= 5; ++id)
        addRecord(id, QStringLiteral("R%1").arg(id), id % 2 == 1);
    Recordset rs("SELECT [ID] FROM [E1] ORDER BY [ID] Desc", db);
    // The count is complete right after opening, before any move to the last row.
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.Fields(0).value(), Value::fromInt32(5));
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("ID").value(), Value::fromInt32(1));
    // Stepping off the last row is allowed and sets eof(); only a further MoveNext from there
    // would raise. MoveFirst then leads back from the end to the row with ID 5, where the name is
    // found in lower case too.
    rs.MoveNext();
    EXPECT_TRUE(rs.eof());
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("id").value(), Value::fromInt32(5));
}

// The engine's keyword true is the number 1, so row A is found only if its flag was stored as 1. A
// stored -1 would also be read as true by a field but would be missed by this condition.
TEST_F(ProjectDatabase, BooleansMatchTheLiteralTrue)
{
    addRecord(1, QStringLiteral("A"), true);
    addRecord(2, QStringLiteral("B"), false);
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [AKT]=true")), QStringList{"A"});
    Recordset rs("SELECT [AKT] FROM [E1] WHERE [ID]=1", db);
    EXPECT_EQ(rs.Fields(0).value(), Value::fromBool(true));
}

// Each case assigns one value to one column of the row with ID 1 and stores it; a refused value
// raises at the assignment and leaves the stored value as it was.
TEST_F(ProjectDatabase, ValuesAreConvertedToTheColumnTypeWhenAssigned)
{
    addRecord(1, QStringLiteral("A"), true);
    db.Execute(QStringLiteral("INSERT INTO [E2] ([ID],[I1]) VALUES (1, 0)"));
    const UserLocale de = UserLocale::german();
    const UserLocale en = UserLocale::english();
    // An error of 0 stands for an assignment that is accepted.
    struct Case {
        const char* table;
        const char* column;
        Value input;
        UserLocale locale;
        Value stored; // ignored when error is set
        int error = 0;
    };
    // The locale decides how text is read: "1,5" gives 1.5 in German, while "1.5" is refused there
    // rather than taken for 15. Limits come from the column: 1E40 is beyond a single's range of
    // about 3.4e38, 40000 is beyond the 32767 of a 16-bit integer, and KEN takes the 8 characters
    // of ACHT8888 but not the 9 of NEUNZEHN9. An empty Value is stored as null, whereas empty text
    // is refused for a number. A 2.5 assigned to an integer column becomes 2, and a time alone
    // lies on 30 December 1899.
    const std::vector<Case> cases{
        {"E1", "D", Value::fromText("1,5"), de, Value::fromSingle(1.5f)},
        {"E1", "D", Value::fromText("1.5"), en, Value::fromSingle(1.5f)},
        {"E1", "D", Value::fromText("1.5"), de, {}, err::TypeMismatch},
        {"E1", "UF", Value::fromText("abc"), de, {}, err::TypeMismatch},
        {"E1", "UF", Value::fromText(""), de, {}, err::TypeMismatch},
        {"E1", "QV", Value::fromText("1E40"), de, {}, err::Overflow},
        {"E1", "QV", Value::fromDouble(1e39), de, {}, err::Overflow},
        {"E1", "D", Value(), de, Value::null()},
        {"E1", "KEN", Value::fromText("NEUNZEHN9"), de, {}, err::DataTooLong},
        {"E1", "KEN", Value::fromText("ACHT8888"), de, Value::fromText("ACHT8888")},
        {"E1", "KOM", Value::fromText("007"), de, Value::fromText("007")},
        {"E1", "KOM", Value::fromDouble(1.5), de, Value::fromText("1,5")},
        {"E1", "KOM", Value::null(), de, Value::null()},
        {"E1", "M1", Value::fromInt16(-1), de, Value::fromBool(true)},
        {"E1", "AKT", Value::fromText("Falsch"), de, Value::fromBool(false)},
        {"E1", "AKT", Value::fromText("ja"), de, {}, err::TypeMismatch},
        {"E1", "ID", Value::fromText("1"), de, Value::fromInt32(1)},
        {"E2", "I1", Value::fromDouble(2.5), de, Value::fromInt16(2)},
        {"E2", "I1", Value::fromInt32(40000), de, {}, err::Overflow},
        {"E2", "DATUM", Value::fromText("12.03.03"), de, Value::fromDate(makeDateTime(2003, 3, 12))},
        {"E2", "DATUM", Value::fromText("12/03/2003"), en, Value::fromDate(makeDateTime(2003, 3, 12))},
        {"E2", "DATUM", Value::fromText("31.02.03"), de, {}, err::TypeMismatch},
        {"E2", "UHRZEIT", Value::fromText("14:05"), de, Value::fromDate(makeDateTime(1899, 12, 30, 14, 5))},
    };
    for (const Case& c : cases) {
        const QString where = QStringLiteral("%1.%2 = %3").arg(c.table, c.column, format(c.input, {}));
        const QString select = QStringLiteral("SELECT [%1] FROM [%2] WHERE [ID]=1").arg(c.column, c.table);
        // All cases for a table work on the same row, so the old value is whatever earlier cases
        // left. When "1.5" is refused in German, for instance, D still holds the 1.5 of the two
        // cases before.
        const Value before = Recordset(select, db).Fields(0).value();
        {
            // The locale has to be in force before the assignment, as that is where text is
            // converted.
            LocaleScope locale(c.locale);
            Recordset rs(select, db);
            EXPECT_EQ(errorNumberOf([&] { rs.Fields(c.column) = c.input; }), c.error) << where.toStdString();
            // Update runs after a refused assignment too, which shows that nothing of the refused
            // value was left waiting to be stored.
            rs.Update();
        }
        const Value after = Recordset(select, db).Fields(0).value();
        EXPECT_EQ(after, c.error ? before : c.stored) << where.toStdString();
    }
}

// A value another writer left in a column is read in the column's own kind; one that does not
// fit the declaration is read as it is stored, never wrapped or misread.
TEST(StoredValues, AreReadInTheKindTheirColumnDeclares)
{
    using schema::Database;
    // The literal is SQL text that goes into the INSERT as it stands, so text values carry their
    // own apostrophes and NULL has none.
    struct Case {
        Database database;
        const char* table;
        const char* column;
        const char* literal;
        Value expected;
    };
    // Numbers move to a wider kind when they do not fit: 3000000000 exceeds the 2147483647 of a
    // 32-bit integer and is read as a double, and 40000 in a 16-bit column is read as a 32-bit
    // integer. A fraction in an integer column is cut towards zero, so 2.75 gives 2 and -2.5 gives
    // -2. Any number other than 0 in a flag is true. Text in a number column and a number in a
    // date column keep the kind they are stored in.
    const std::vector<Case> cases{
        {Database::Project, "E1", "AKT", "1", Value::fromBool(true)},
        {Database::Project, "E1", "AKT", "-1", Value::fromBool(true)},
        {Database::Project, "E1", "AKT", "5", Value::fromBool(true)},
        {Database::Project, "E1", "AKT", "0", Value::fromBool(false)},
        {Database::Project, "E1", "ID", "7", Value::fromInt32(7)},
        {Database::Project, "E1", "ID", "3000000000", Value::fromDouble(3e9)},
        {Database::Project, "E2", "I1", "3", Value::fromInt16(3)},
        {Database::Project, "E2", "I1", "40000", Value::fromInt32(40000)},
        {Database::Project, "E2", "I1", "2.75", Value::fromInt16(2)},
        {Database::Project, "E2", "I1", "'x'", Value::fromText("x")},
        {Database::Project, "E1", "ID", "-2.5", Value::fromInt32(-2)},
        {Database::Project, "E1", "ID", "5e9", Value::fromDouble(5e9)},
        {Database::Project, "E1", "D", "300", Value::fromSingle(300)},
        {Database::Project, "E1", "D", "0.1", Value::fromSingle(0.1f)},
        {Database::Project, "E1", "D", "'abc'", Value::fromText("abc")},
        {Database::Project, "E2", "DATUM", "'2003-03-12'", Value::fromDate(makeDateTime(2003, 3, 12))},
        {Database::Project, "E2", "UHRZEIT", "'14:05:30'", Value::fromDate(makeDateTime(1899, 12, 30, 14, 5, 30))},
        {Database::Project, "E2", "DATUM", "37692.5", Value::fromDouble(37692.5)},
        {Database::Project, "E2", "DATUM", "37692", Value::fromInt32(37692)},
        {Database::Project, "E1", "KEN", "'007'", Value::fromText("007")},
        {Database::Project, "E1", "KOM", "NULL", Value::null()},
        {Database::Project, "M1", "BESCHR", "1", Value::fromInt16(1)},
        {Database::Archive, "ADMIN", "BENUTZER", "'TESTER'", Value::fromText("TESTER")},
        {Database::Presets, "SONDRU_VE2", "FAKTOR", "0.5", Value::fromSingle(0.5f)},
        {Database::InformationSystem, "E0", "DATUM", "'12.03.03'", Value::fromText("12.03.03")},
    };
    for (const Case& c : cases) {
        // The SELECT below has no condition, so its first row must be the inserted one; a new
        // database for each case keeps the rows of other cases out.
        QTemporaryDir dir;
        const QString path = dir.filePath(schema::fileNameOf(c.database));
        schema::createDatabase(path, c.database);
        Connection db;
        db.Open(path);
        // Plain SQL bypasses the conversion that assigning to a field would do, and so plays the
        // part of the other writer.
        db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(c.table, c.column, c.literal));
        Recordset rs(QStringLiteral("SELECT [%1] FROM [%2]").arg(c.column, c.table), db);
        EXPECT_EQ(rs.Fields(0).value(), c.expected) << c.table << '.' << c.column << " = " << c.literal;
    }
}

TEST_F(ProjectDatabase, SqlFormsTheProgramWrites)
{
    addRecord(1, QStringLiteral("A1"), true);
    addRecord(2, QStringLiteral("b2"), false);
    addRecord(3, QStringLiteral("C3"), true);
    addRecord(4, QStringLiteral("O'Neil"), false);
    struct Case {
        const char* sql;
        QStringList rows;
    };
    // The expected rows hold the first selected column, which for SELECT * is ID. Case is ignored
    // throughout: descending order gives O'Neil, C3, b2, A1, where a comparison by bytes would put
    // b2 first, and <>'B2' leaves out the row stored as b2. A selection without rows gives an
    // empty list.
    const std::vector<Case> cases{
        {"SELECT [KEN] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]", {"A1", "C3"}},
        {"SELECT KEN FROM E1 WHERE ID>2 ORDER BY ID", {"C3", "O'Neil"}},
        {"SELECT * FROM [E1] ORDER BY [ID] Desc", {"4", "3", "2", "1"}},
        {"SELECT [KEN] FROM [E1] ORDER BY [KEN] Desc", {"O'Neil", "C3", "b2", "A1"}},
        {"SELECT [ID] FROM [E1] WHERE [ID]>=2 AND [ID]<=3 ORDER BY [ID]", {"2", "3"}},
        {"SELECT [ID] FROM [E1] WHERE [ID]<2", {"1"}},
        {"SELECT [ID] FROM [E1] WHERE [KEN]<>'B2' AND [ID]>1 ORDER BY [ID] ASC", {"3", "4"}},
        {"SELECT [ID] FROM [E1] WHERE [KEN] LIKE 'c%'", {"3"}},
        {"SELECT [ID] FROM [E1] WHERE [KEN]='O''Neil'", {"4"}},
        {"select [id] from [e1] where [ken]='B2'", {"2"}},
        {"SELECT [ID],[KEN] FROM [E1] WHERE [ID] = 5", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(column(QString::fromUtf8(c.sql)), c.rows) << c.sql;
}

// Positions follow the SELECT list and not the order of the table's columns. With two columns
// selected, 0 and 1 are valid and 2 raises.
TEST_F(ProjectDatabase, PositionZeroIsTheFirstSelectedColumn)
{
    addRecord(1, QStringLiteral("A"), true);
    {
        Recordset rs("SELECT [KOM],[ID] FROM [E1] WHERE [ID]=1", db);
        EXPECT_EQ(rs.Fields(0).Name(), QStringLiteral("KOM"));
        rs.Fields(0) = Value::fromText(QStringLiteral("erste Spalte"));
        rs.Update();
        EXPECT_EQ(errorNumberOf([&] { rs.Fields(2); }), err::ItemNotFound);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [KOM] FROM [E1]")), QStringList{"erste Spalte"});
}

// A name is found again by its spelling on every row; a set opened anew has other columns.
TEST_F(ProjectDatabase, NamesFindTheColumnsOfTheStatementOpenedLast)
{
    addRecord(1, QStringLiteral("A"), true);
    db.Execute(QStringLiteral("UPDATE [E1] SET [KOM]='Feld' WHERE [ID]=1"));
    // The same string object is used after each opening, so a position remembered for it from an
    // earlier statement would show up as a wrong value.
    const QString name = QStringLiteral("KOM");
    Recordset rs("SELECT [KEN],[KOM] FROM [E1] WHERE [ID]=1", db);
    EXPECT_EQ(rs.Fields(name).value(), Value::fromText(QStringLiteral("Feld")));
    EXPECT_EQ(rs.Fields(QStringLiteral("kom")).value(), Value::fromText(QStringLiteral("Feld")));

    // KOM moves from position 1 to position 0. Reading at the old position would give the KEN
    // value "A" instead of "Feld".
    rs.Open(QStringLiteral("SELECT [KOM],[KEN] FROM [E1] WHERE [ID]=1"), db);
    EXPECT_EQ(rs.Fields(name).value(), Value::fromText(QStringLiteral("Feld")));
    EXPECT_EQ(rs.Fields(QStringLiteral("kom")).value(), Value::fromText(QStringLiteral("Feld")));
    rs.Open(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=1"), db);
    // The name must fail here, although position 0, where it was found last, still exists and now
    // holds KEN.
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(name); }), err::ItemNotFound);
}

// One set is updated twice. The second Update turns KOM from text back into null and must leave
// the QV written by the first one alone. Both an explicit null and an empty Value are read back as
// null.
TEST_F(ProjectDatabase, NullAndSingleValuesRoundTrip)
{
    addRecord(1, QStringLiteral("A"), true);
    {
        Recordset rs("SELECT [KOM],[QV],[UF] FROM [E1] WHERE [ID]=1", db);
        rs.Fields("KOM") = Value::fromText(QStringLiteral("x"));
        rs.Fields("QV") = Value::fromSingle(0.1f);
        rs.Update();
        rs.Fields("KOM") = Value::null();
        rs.Fields("UF") = Value();
        rs.Update();
    }
    Recordset rs("SELECT [KOM],[QV],[UF] FROM [E1] WHERE [ID]=1", db);
    EXPECT_TRUE(rs.Fields("KOM").value().isNull());
    EXPECT_TRUE(rs.Fields("UF").value().isNull());
    EXPECT_EQ(rs.Fields("QV").value(), Value::fromSingle(0.1f));
}

TEST_F(ProjectDatabase, DatesAndTimesAreStoredAsIsoText)
{
    Recordset rs("SELECT * FROM [E2]", db);
    rs.AddNew();
    rs.Fields("ID") = Value::fromInt32(1);
    rs.Fields("I1") = Value::fromInt16(0);
    // No locale is set in this test, so it relies on the default reading 12.03.03 as day, month,
    // year.
    rs.Fields("DATUM") = Value::fromText(QStringLiteral("12.03.03"));
    rs.Fields("UHRZEIT") = Value::fromText(QStringLiteral("14:05:30"));
    rs.Update();

    // The engine joins the two columns itself, so this shows the text as stored, before a set
    // turns it into dates.
    EXPECT_EQ(column(QStringLiteral("SELECT [DATUM] || ' ' || [UHRZEIT] FROM [E2]")),
              QStringList{"2003-03-12 14:05:30"});
    Recordset back("SELECT [DATUM],[UHRZEIT] FROM [E2]", db);
    EXPECT_EQ(back.Fields("DATUM").value(), Value::fromDate(makeDateTime(2003, 3, 12)));
    EXPECT_EQ(format(back.Fields("UHRZEIT").value(), QStringLiteral("hh:mm:ss")), QStringLiteral("14:05:30"));
}

// The rows go in out of order, so the sorted result cannot come from the order of insertion. A
// comparison by bytes would give A1, C3, b2, since capitals come before small letters.
TEST_F(ProjectDatabase, TextKeysCompareAndSortWithoutRegardToCase)
{
    addRecord(1, QStringLiteral("b2"), true);
    addRecord(2, QStringLiteral("A1"), true);
    addRecord(3, QStringLiteral("C3"), true);
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [KEN]")), (QStringList{"A1", "b2", "C3"}));
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='a1'")), QStringList{"2"});
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN] LIKE 'B%'")), QStringList{"1"});
}

// The apostrophe is doubled only inside the statement: the condition reads 'O''Neil', while the
// stored value keeps its single one.
TEST_F(ProjectDatabase, IdentifiersWithApostrophesRoundTrip)
{
    addRecord(1, QStringLiteral("O'Neil"), true);
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=") + sqlQuote(QStringLiteral("O'Neil"))),
              QStringList{"1"});
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1]")), QStringList{"O'Neil"});
}

// A set writes, reads back, changes and deletes its rows through the names of its table and
// columns, whatever characters they hold.
TEST_F(ProjectDatabase, NamesWithBracketsAndApostrophesRoundTrip)
{
    // Each name holds characters that end or open a quoted name or a text in SQL, such as a
    // closing bracket, an apostrophe or a backtick.
    const struct {
        const char* table;
        const char* column;
    } cases[] = {
        {"a]b", "c]d"},
        {"O'Neil", "it's"},
        {"`x]`", "[y]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // The table name is needed in statements only and is kept quoted. The column name is kept
        // plain as well, because fields are looked up and report their names without quotes.
        const QString table = sqlName(QString::fromUtf8(c.table));
        const QString columnName = QString::fromUtf8(c.column);
        db.Execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + sqlName(columnName)
                   + QStringLiteral(" VARCHAR(10))"));
        const QString selection = QStringLiteral("SELECT ") + sqlName(columnName) + QStringLiteral(" FROM ") + table;
        {
            Recordset rs(selection, db);
            rs.AddNew();
            rs.Fields(columnName) = Value::fromText(QStringLiteral("added"));
            rs.Update();
            rs.AddNew();
            rs.Fields(0) = Value::fromText(QStringLiteral("second"));
            rs.Update();
        }
        {
            // The order puts "added" first and "second" after it. The first row is changed and the
            // second deleted, so exactly "changed" must remain.
            Recordset rs(selection + QStringLiteral(" ORDER BY ") + sqlName(columnName), db);
            EXPECT_EQ(rs.Fields(0).Name(), columnName);
            rs.Fields(0) = Value::fromText(QStringLiteral("changed"));
            rs.Update();
            rs.MoveNext();
            rs.Delete();
        }
        EXPECT_EQ(column(selection), QStringList{"changed"});
    }
}

TEST_F(ProjectDatabase, AnOpenSetUpdatesOnlyTheColumnsItChanged)
{
    db.Execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (7, 1)"));
    // This set reads the row before the other one changes EV1, so its own copy of that column is
    // out of date when it is updated. Writing back all columns would undo the 45.5; only BONEU may
    // be written.
    Recordset kept("SELECT * FROM [A1] WHERE [ID]=7", db);
    {
        Recordset other("SELECT * FROM [A1] WHERE [ID]=7", db);
        other.Fields("EV1") = Value::fromSingle(45.5f);
        other.Update();
    }
    kept.Fields("BONEU") = Value::fromBool(false);
    kept.Update();

    Recordset back("SELECT [BONEU],[EV1] FROM [A1] WHERE [ID]=7", db);
    EXPECT_EQ(back.Fields("BONEU").value(), Value::fromBool(false));
    EXPECT_EQ(back.Fields("EV1").value(), Value::fromSingle(45.5f));
}

// All three rows share the ID 1 and differ in I1 alone, so the row to delete must be told apart by
// more than its ID.
TEST_F(ProjectDatabase, DeleteRemovesTheCurrentRowOnly)
{
    for (int i = 0; i < 3; ++i)
        db.Execute(QStringLiteral("INSERT INTO [E2] ([ID],[I1]) VALUES (1, %1)").arg(i));
    Recordset rs("SELECT [I1] FROM [E2] WHERE [ID]=1 ORDER BY [I1]", db);
    rs.MoveNext();
    rs.Delete();
    // After Delete the set stays at the place of the removed row, which cannot be read. MoveNext
    // leads to the row that followed it, with I1 = 2, and the count has dropped from 3 to 2.
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(0).value(); }), err::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(0).value(), Value::fromInt16(2));
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(column(QStringLiteral("SELECT [I1] FROM [E2] ORDER BY [I1]")), (QStringList{"0", "2"}));
}

// A computed column belongs to no stored column that a value could go to. The assignment itself is
// refused, before any Update, and so is a new row.
TEST_F(ProjectDatabase, AggregatesAndExpressionsAreReadOnly)
{
    addRecord(4, QStringLiteral("A"), true);
    Recordset rs("SELECT Max([ID]) AS [M] FROM [E1]", db);
    EXPECT_EQ(rs.Fields("M").value(), Value::fromInt32(4));
    EXPECT_EQ(errorNumberOf([&] { rs.Fields("M") = Value::fromInt32(1); }), err::NotUpdatable);
    EXPECT_EQ(errorNumberOf([&] { rs.AddNew(); }), err::NotUpdatable);
}

TEST_F(ProjectDatabase, TransactionsNestAndRollBackUnlessCommitted)
{
    {
        // The first inner transaction ends without commit and takes only B with it. The second
        // commits C, but that lasts only because the outer one commits as well.
        Transaction outer(db);
        addRecord(1, QStringLiteral("A"), true);
        {
            Transaction inner(db);
            addRecord(2, QStringLiteral("B"), true);
        }
        {
            Transaction inner(db);
            addRecord(3, QStringLiteral("C"), true);
            inner.commit();
        }
        outer.commit();
    }
    {
        // Leaving the block without commit rolls D back, so A and C remain.
        Transaction dropped(db);
        addRecord(4, QStringLiteral("D"), true);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]")), (QStringList{"A", "C"}));
}

// An outer transaction's end ends the inner ones with it; an inner one ended that way must not
// end whatever transaction is open when it is destroyed later.
TEST_F(ProjectDatabase, ATransactionEndedWithItsOuterOneLeavesLaterOnesAlone)
{
    Transaction outer(db);
    // Held by pointer so that the inner one can be destroyed later than its place in the nesting
    // would have it.
    auto middle = std::make_unique<Transaction>(db);
    auto inner = std::make_unique<Transaction>(db);
    addRecord(1, QStringLiteral("A"), true);
    middle->commit();
    // The commit of the middle one has already ended this one, so there is nothing left to commit
    // and the call raises.
    EXPECT_EQ(errorNumberOf([&] { inner->commit(); }), err::SqlRejected);
    {
        Transaction later(db);
        Transaction latest(db);
        addRecord(2, QStringLiteral("B"), true);
        // The stale object was third in the nesting, after outer and middle, and latest is now
        // third after outer and later. The depth alone cannot tell them apart; if the destructor
        // went by it, latest would be rolled back and row B lost.
        inner.reset();
        latest.commit();
        later.commit();
    }
    outer.commit();
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]")), (QStringList{"A", "B"}));
}

// Closing ends the first transaction without its object knowing. The new one is again the
// outermost on the same connection, so a rollback by the stale object would take away row A before
// it is committed.
TEST_F(ProjectDatabase, ATransactionOfAClosedConnectionLeavesTheReopenedOneAlone)
{
    auto stale = std::make_unique<Transaction>(db);
    db.Close();
    db.Open(path);
    Transaction fresh(db);
    addRecord(1, QStringLiteral("A"), true);
    stale.reset();
    fresh.commit();
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1]")), QStringList{"A"});
}

// A set opened after another connection changed a table's columns reads them as they are now.
TEST_F(ProjectDatabase, ASetSeesColumnsAddedByAnotherConnection)
{
    const QString sql = QStringLiteral("SELECT * FROM [E3]");
    // This opening lets the connection read the table's old columns. Without it, the later count
    // could not show whether outdated knowledge is replaced.
    EXPECT_EQ(Recordset(sql, db).FieldCount(), 1);
    platform::Connection other;
    other.Open(path);
    other.Execute(QStringLiteral("ALTER TABLE [E3] ADD COLUMN [X] INTEGER"));
    // The first set opened after the change is dropped unread; the count is taken from the one
    // after it.
    Recordset(sql, db);
    EXPECT_EQ(Recordset(sql, db).FieldCount(), 2);
}

struct SelectCase {
    const char* sql;
    bool updatable;
};

// A set over one table's columns can be written; a DISTINCT selection cannot.
TEST_F(ProjectDatabase, OnlyAPlainSelectionOfOneTableCanBeWritten)
{
    addRecord(1, QStringLiteral("A"), true);
    // The cases vary what surrounds the keyword: leading line break and spaces, a tab instead of a
    // space, small letters, and a parenthesis directly after DISTINCT. A search for "SELECT
    // DISTINCT " in that exact form would miss some of them.
    const std::vector<SelectCase> cases{
        {"SELECT [KEN] FROM [E1]", true},
        {"\n  select\t[KEN] FROM [E1]", true},
        {"SELECT DISTINCT [KEN] FROM [E1]", false},
        {"select\tdistinct [KEN] FROM [E1]", false},
        {"SELECT DISTINCT([KEN]) FROM [E1]", false},
    };
    for (const SelectCase& c : cases) {
        Recordset rs(QString::fromLatin1(c.sql), db);
        // Assignment and Update are tried together, so a refusal by either one counts as not
        // writable.
        const int number = errorNumberOf([&] {
            rs.Fields(0) = Value::fromText(QStringLiteral("B"));
            rs.Update();
        });
        EXPECT_EQ(number == 0, c.updatable) << c.sql;
    }
}

// In this mode the engine removes its rollback journal at the end of each writing transaction, so
// between writes the database is a single file that can be copied or replaced.
TEST_F(ProjectDatabase, KeepsItsJournalOnlyWhileWriting)
{
    EXPECT_EQ(column(QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
}

// A set read before its connection was closed may still be read, but its rows belong to the old
// file: writing them into whatever the connection opened since would change the wrong rows.
TEST_F(ProjectDatabase, ASetNeverWritesThroughAReopenedConnection)
{
    addRecord(1, QStringLiteral("A"), true);
    Recordset rs("SELECT * FROM [E1] WHERE [ID]=1", db);
    // This write goes through while the original connection is open, so the later refusals come
    // from the reopening and not from the selection.
    rs.Fields("KOM") = Value::fromText(QStringLiteral("vorher"));
    rs.Update();

    const QString other = dir.filePath(QStringLiteral("other.mdb"));
    schema::createDatabase(other, schema::Database::Project);
    db.Close();
    db.Open(other);
    // The other file gets a row with the same ID, which a stray write from the old set would hit.
    addRecord(1, QStringLiteral("B"), true);

    EXPECT_EQ(rs.Fields("KEN").value(), Value::fromText(QStringLiteral("A")));
    // The assignment changes only the set's own copy and raises nothing; the refusal comes with
    // Update.
    rs.Fields("KOM") = Value::fromText(QStringLiteral("nachher"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), err::ObjectNotSet);
    EXPECT_EQ(errorNumberOf([&] { rs.Delete(); }), err::ObjectNotSet);
    EXPECT_EQ(errorNumberOf([&] { rs.AddNew(); }), err::ObjectNotSet);
    // A null joined with || makes the whole result null, so coalesce turns it into "-". "B/-"
    // shows that KOM in the new file was not touched.
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] || '/' || coalesce([KOM], '-') FROM [E1]")), QStringList{"B/-"});
    // Opening without closing first switches the connection back to the first file, which must
    // hold the early write and not "nachher".
    db.Open(path);
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] || '/' || [KOM] FROM [E1]")), QStringList{"A/vorher"});
}

TEST_F(ProjectDatabase, ClosedConnectionLetsTheFileBeReplaced)
{
    addRecord(1, QStringLiteral("A"), true);
    db.Close();
    EXPECT_EQ(errorNumberOf([&] { Recordset rs("SELECT * FROM [E1]", db); }), err::ObjectNotSet);
    EXPECT_TRUE(QFile::remove(path));
    // SQLite would play a journal left behind into whatever database is later put under this name.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

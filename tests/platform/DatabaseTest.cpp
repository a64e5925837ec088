#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/Transaction.h"
#include "platform/UserLocale.h"
#include "schema/DatabaseSchema.h"
#include "support/ErrorNumber.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ProjectDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.path() + QStringLiteral("/SONDRU.mdb");
        schema::createDatabase(path, schema::Database::Project);
        db.Open(path);
    }
    void TearDown() override { setUserLocale(UserLocale::german()); }

    void addRecord(int id, const QString& ken, bool active)
    {
        Recordset rs("SELECT * FROM [E1]", db);
        rs.AddNew();
        rs.Fields("ID") = Value::fromInt32(id);
        rs.Fields("KEN") = Value::fromText(ken);
        rs.Fields("AKT") = Value::fromBool(active);
        rs.Update();
    }

    QStringList column(const QString& sql)
    {
        QStringList values;
        Recordset rs(sql, db);
        for (; !rs.eof(); rs.MoveNext())
            values << toText(rs.Fields(0).value());
        return values;
    }

    QTemporaryDir dir;
    QString path;
    Connection db;
};

} // namespace

TEST(Connection, RefusesFilesThatAreNoDatabaseAndNeverCreatesOne)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/missing.mdb");
    const QString empty = dir.path() + QStringLiteral("/empty.mdb");
    const QString text = dir.path() + QStringLiteral("/text.mdb");
    QFile(empty).open(QIODevice::WriteOnly);
    QFile plain(text);
    plain.open(QIODevice::WriteOnly);
    plain.write("Dies ist keine Datenbank, sondern ein Brief.\n");
    plain.close();

    for (const QString& path : {missing, empty, text, dir.path()}) {
        Connection db;
        EXPECT_EQ(errorNumberOf([&] { db.Open(path); }), err::OpenFailed) << path.toStdString();
        EXPECT_FALSE(db.isOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

TEST(Connection, QuotesValuesSoTheyCannotChangeAStatement)
{
    EXPECT_EQ(sqlQuote(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(sqlQuote(QStringLiteral("x' OR '1'='1")), QStringLiteral("'x'' OR ''1''=''1'"));
}

TEST_F(ProjectDatabase, RejectedStatementsRaiseAtOpen)
{
    Recordset rs;
    EXPECT_EQ(errorNumberOf([&] { rs.Open(QStringLiteral("SELECT [NOPE] FROM [E1]"), db); }), err::SqlRejected);
    EXPECT_EQ(errorNumberOf([&] { rs.Open(QStringLiteral("SELECT * FROM [NOTABLE]"), db); }), err::SqlRejected);
    EXPECT_EQ(errorNumberOf([&] { db.Execute(QStringLiteral("DELETE FORM E1")); }), err::SqlRejected);
}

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
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.Fields(0).value(), Value::fromInt32(5));
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("ID").value(), Value::fromInt32(1));
    rs.MoveNext();
    EXPECT_TRUE(rs.eof());
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("id").value(), Value::fromInt32(5));
}

TEST_F(ProjectDatabase, BooleansMatchTheLiteralTrue)
{
    addRecord(1, QStringLiteral("A"), true);
    addRecord(2, QStringLiteral("B"), false);
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [AKT]=true")), QStringList{"A"});
    Recordset rs("SELECT [AKT] FROM [E1] WHERE [ID]=1", db);
    EXPECT_EQ(rs.Fields(0).value(), Value::fromBool(true));
}

TEST_F(ProjectDatabase, ValuesAreConvertedToTheColumnTypeWhenAssigned)
{
    addRecord(1, QStringLiteral("A"), true);
    Recordset rs("SELECT * FROM [E1] WHERE [ID]=1", db);

    setUserLocale(UserLocale::german());
    rs.Fields("D") = Value::fromText(QStringLiteral("1,5"));
    EXPECT_EQ(errorNumberOf([&] { rs.Fields("UF") = Value::fromText(QStringLiteral("abc")); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([&] { rs.Fields("QV") = Value::fromText(QStringLiteral("1E40")); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([&] { rs.Fields("KEN") = Value::fromText(QStringLiteral("NEUNZEHN9")); }), err::DataTooLong);
    rs.Fields("KOM") = Value::fromText(QStringLiteral("007"));
    rs.Fields("M1") = Value::fromInt16(-1);
    rs.Update();

    Recordset back("SELECT [D],[UF],[QV],[KEN],[KOM],[M1] FROM [E1] WHERE [ID]=1", db);
    EXPECT_EQ(back.Fields("D").value(), Value::fromSingle(1.5f));
    EXPECT_TRUE(back.Fields("UF").value().isNull()) << "a refused value stores nothing";
    EXPECT_TRUE(back.Fields("QV").value().isNull());
    EXPECT_EQ(back.Fields("KEN").value(), Value::fromText(QStringLiteral("A")));
    EXPECT_EQ(back.Fields("KOM").value(), Value::fromText(QStringLiteral("007")));
    EXPECT_EQ(back.Fields("M1").value(), Value::fromBool(true));
}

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
    rs.Fields("DATUM") = Value::fromText(QStringLiteral("12.03.03"));
    rs.Fields("UHRZEIT") = Value::fromText(QStringLiteral("14:05:30"));
    rs.Update();

    EXPECT_EQ(column(QStringLiteral("SELECT [DATUM] || ' ' || [UHRZEIT] FROM [E2]")), QStringList{"2003-03-12 14:05:30"});
    Recordset back("SELECT [DATUM],[UHRZEIT] FROM [E2]", db);
    EXPECT_EQ(back.Fields("DATUM").value(), Value::fromDate(makeDateTime(2003, 3, 12)));
    EXPECT_EQ(format(back.Fields("UHRZEIT").value(), QStringLiteral("hh:mm:ss")), QStringLiteral("14:05:30"));
}

TEST_F(ProjectDatabase, TextKeysCompareAndSortWithoutRegardToCase)
{
    addRecord(1, QStringLiteral("b2"), true);
    addRecord(2, QStringLiteral("A1"), true);
    addRecord(3, QStringLiteral("C3"), true);
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [KEN]")), (QStringList{"A1", "b2", "C3"}));
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='a1'")), QStringList{"2"});
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN] LIKE 'B%'")), QStringList{"1"});
}

TEST_F(ProjectDatabase, IdentifiersWithApostrophesRoundTrip)
{
    addRecord(1, QStringLiteral("O'Neil"), true);
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=") + sqlQuote(QStringLiteral("O'Neil"))),
              QStringList{"1"});
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1]")), QStringList{"O'Neil"});
}

TEST_F(ProjectDatabase, AnOpenSetUpdatesOnlyTheColumnsItChanged)
{
    db.Execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (7, 1)"));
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

TEST_F(ProjectDatabase, DeleteRemovesTheCurrentRowOnly)
{
    for (int i = 0; i < 3; ++i)
        db.Execute(QStringLiteral("INSERT INTO [E2] ([ID],[I1]) VALUES (1, %1)").arg(i));
    Recordset rs("SELECT [I1] FROM [E2] WHERE [ID]=1 ORDER BY [I1]", db);
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(0).value(); }), err::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(0).value(), Value::fromInt16(2));
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(column(QStringLiteral("SELECT [I1] FROM [E2] ORDER BY [I1]")), (QStringList{"0", "2"}));
}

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
        Transaction dropped(db);
        addRecord(4, QStringLiteral("D"), true);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]")), (QStringList{"A", "C"}));
}

TEST_F(ProjectDatabase, ClosedConnectionLetsTheFileBeReplaced)
{
    addRecord(1, QStringLiteral("A"), true);
    db.Close();
    EXPECT_EQ(errorNumberOf([&] { Recordset rs("SELECT * FROM [E1]", db); }), err::ObjectNotSet);
    EXPECT_TRUE(QFile::remove(path));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

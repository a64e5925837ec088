#include "platform/ForwardRows.h"
#include "ProjectDatabase.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/Value.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Reading a long selection forward must give each value exactly as a recordset of the same text
// gives it, kind included, for the evaluation to compute the same results from it.
class ForwardReading : public ProjectDatabase { };

TEST_F(ForwardReading, GivesEachValueAsARecordsetReadsIt)
{
    addRecord(1, QStringLiteral("A"), true);
    // A number, a Null, a number stored as text in a number column, and a time.
    db.Execute(QStringLiteral("INSERT INTO [E2] ([ID],[I1],[Q],[DET],[S1],[UHRZEIT]) "
                              "VALUES (1,0,0.25,NULL,'x','08:00:05'),(1,1,7,2.5,12,NULL)"));
    const QString sql =
        QStringLiteral("SELECT [I1],[Q],[DET],[S1],[UHRZEIT],[ID] FROM [E2] WHERE [ID]=? ORDER BY [I1]");
    Recordset expected(sql, db, {Value::fromInt32(1)});
    ForwardRows rows(sql, db, {Value::fromInt32(1)});
    int count = 0;
    for (; rows.next(); ++count, expected.MoveNext()) {
        ASSERT_FALSE(expected.eof());
        for (int c = 0; c < expected.FieldCount(); ++c) {
            const Value want = expected.Fields(c).value();
            const Value got = rows.value(c);
            EXPECT_EQ(got.kind(), want.kind()) << "row " << count << ", column " << c;
            if (!want.isNull()) {
                EXPECT_EQ(toText(got), toText(want)) << "row " << count << ", column " << c;
            }
        }
    }
    EXPECT_EQ(count, 2);
    EXPECT_THROW(rows.value(0), RuntimeError);
}

TEST_F(ForwardReading, StaysAtItsEnd)
{
    addRecord(1, QStringLiteral("A"), true);
    ForwardRows rows(QStringLiteral("SELECT [KEN] FROM [E1]"), db);
    ASSERT_TRUE(rows.next());
    ASSERT_FALSE(rows.next());
    EXPECT_FALSE(rows.next()) << "the selection started over";
}

TEST_F(ForwardReading, FindsColumnsByNameRegardlessOfCase)
{
    ForwardRows rows(QStringLiteral("SELECT [Q],[I1] FROM [E2]"), db);
    EXPECT_EQ(rows.column(QStringLiteral("i1")), 1);
    EXPECT_THROW(rows.column(QStringLiteral("S1")), RuntimeError);
}

// A caller may stop before the end: the text then serves the next caller from its first row.
TEST_F(ForwardReading, LeftBeforeItsEndTheTextStartsAgain)
{
    addRecord(1, QStringLiteral("A"), true);
    addRecord(2, QStringLiteral("B"), true);
    const QString sql = QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]>? ORDER BY [ID]");
    {
        ForwardRows rows(sql, db, {Value::fromInt32(0)});
        ASSERT_TRUE(rows.next());
    }
    ForwardRows again(sql, db, {Value::fromInt32(0)});
    ASSERT_TRUE(again.next());
    EXPECT_EQ(toText(again.value(0)), QStringLiteral("A"));
}

} // namespace

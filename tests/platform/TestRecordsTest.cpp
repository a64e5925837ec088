/*
 * Stores one test record with two readings in a fake project's database and reads the rows back to
 * check their types and Nulls.
 */
#include "support/TestRecords.h"
#include "platform/Recordset.h"
#include "support/FakeProject.h"

#include <gtest/gtest.h>

using platform::Recordset;
using platform::Value;

TEST(TestRecords, WritesTheRecordAndItsReadingsWithNullGaugesForOneGauge)
{
    FakeProject workspace;
    TestRecord record;
    record.id = 3;
    record.oneGauge = true;
    record.readings = {{0, 0, 1.0f}, {0.08f, 1, 5.5f}};
    insertTestRecord(workspace.cnnX(), record);

    Recordset rs("SELECT [I1],[Q],[S1],[S2] FROM [E2] WHERE [ID]=3 ORDER BY [I1]", workspace.cnnX());
    EXPECT_EQ(rs.RecordCount(), 2);
    // Ordered by I1, the last row is the reading {0.08, 1, 5.5}; its S2 is Null because oneGauge
    // is set.
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("I1").value(), Value::fromInt16(1));
    EXPECT_EQ(rs.Fields("Q").value(), Value::fromSingle(0.08f));
    EXPECT_TRUE(rs.Fields("S2").value().isNull());
}

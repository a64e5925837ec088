/*
 * Puts a test record into the database and reads evaluation results back for comparison. Storing
 * copies the setup and readings into a TestRecord, inserts it, and adds the A1 row for the same
 * ID. The two readers query A1 and A2 by that ID and convert the columns to plain numbers.
 */
#include "support/StoredRecord.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "support/TestRecords.h"

namespace {

// Keeps a Null column apart from a stored zero: Null gives an empty optional, 0 gives 0.0.
std::optional<double> optionalNumber(platform::Recordset& rows, const QString& column)
{
    const platform::Value value = rows.Fields(column).value();
    if (value.isNull())
        return std::nullopt;
    return platform::toDouble(value);
}

} // namespace

void storeRecord(platform::Connection& connection, int32_t id, const loadtest::TestSetup& setup,
                 const std::vector<loadtest::Reading>& readings, bool active)
{
    TestRecord record;
    record.id = id;
    // The name follows from the ID, so record 7 is called "R7".
    record.ken = QStringLiteral("R%1").arg(id);
    record.akt = active;
    record.d = setup.D;
    record.oneGauge = setup.M1;
    record.a1a2 = setup.A1A2;
    record.uab = setup.UAB;
    record.qev11 = setup.QEV11;
    record.qev12 = setup.QEV12;
    record.qev21 = setup.QEV21;
    record.qev22 = setup.QEV22;
    record.uf = setup.UF;
    for (const loadtest::Reading& r : readings)
        record.readings.emplace_back(r.Q, r.DET, r.S1, r.S2, r.S3);
    // Both inserts come before the one commit, so the record and its A1 row are committed
    // together.
    platform::Transaction transaction(connection);
    insertTestRecord(connection, record);
    connection.Execute(QStringLiteral("INSERT INTO A1 (ID, BONEU) VALUES (%1, 1)").arg(id));
    transaction.commit();
}

std::optional<StoredResults> storedResults(platform::Connection& connection, int32_t id)
{
    // No row at all gives an empty result, while a row whose columns are still Null gives a result
    // with empty fields. A test can thus tell a record without an A1 row from one not yet
    // evaluated.
    platform::Recordset rows(QStringLiteral("SELECT * FROM A1 WHERE ID=%1").arg(id), connection);
    if (rows.eof())
        return std::nullopt;
    // The values are matched to the members by position, so this order must follow the declaration
    // in StoredResults.
    return StoredResults{optionalNumber(rows, "EV1"), optionalNumber(rows, "KS1"),  optionalNumber(rows, "EV2"),
                         optionalNumber(rows, "KS2"), optionalNumber(rows, "EV21"), optionalNumber(rows, "KMAX")};
}

std::vector<StoredStage> storedStages(platform::Connection& connection, int32_t id)
{
    std::vector<StoredStage> stages;
    // Sorted by I1, because SQL promises no row order without it; an ID without stages gives an
    // empty vector.
    platform::Recordset rows(QStringLiteral("SELECT * FROM A2 WHERE ID=%1 ORDER BY I1").arg(id), connection);
    for (; !rows.eof(); rows.MoveNext())
        stages.push_back({platform::toInt16(rows.Fields("I1").value()), platform::toDouble(rows.Fields("LST").value()),
                          platform::toDouble(rows.Fields("NRBE").value()), platform::toDouble(rows.Fields("Q").value()),
                          platform::toDouble(rows.Fields("S").value()), platform::toDouble(rows.Fields("KM").value())});
    return stages;
}

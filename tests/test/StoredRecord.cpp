/*
 * Writes a load test's input straight into the database and reads back the results held for it.
 * storeRecord fills E1 and E2 and adds an A1 row without any result figures; storedResults and
 * storedStages read A1 and A2 for the same id. What they return therefore shows what was written
 * to those tables after the record was stored.
 */
#include "StoredRecord.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"

namespace {

QString number(float value)
{
    // Nine significant digits are enough to get the same float back: 0.1f becomes 0.100000001.
    // QString::number writes a decimal point whatever the user's locale, as SQL needs it.
    return QString::number(static_cast<double>(value), 'g', 9);
}

// Keeps a Null column apart from a stored 0, which comes back as a number.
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
    const QString key = QString::number(id);
    // The first arg() call fills %1 to %9 with its nine strings, the second the remaining %10 and
    // %11. %1 stands twice, so id 7 also gets the KEN 'R7'.
    connection.Execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT, D, M1, A1A2, UAB, QEV11, QEV12, QEV21, QEV22, UF) "
                                      "VALUES (%1, 'R%1', %2, %3, %4, %5, %6, %7, %8, %9, %10, %11)")
                           .arg(key, active ? "1" : "0", number(setup.D), setup.M1 ? "1" : "0", number(setup.A1A2),
                                number(setup.UAB), number(setup.QEV11), number(setup.QEV12), number(setup.QEV21))
                           .arg(number(setup.QEV22), number(setup.UF)));
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const loadtest::Reading& r = readings[i];
        // NULL goes in as a bare SQL word, so a one-gauge test has no value here, whatever the
        // reading holds.
        const QString S2 = setup.M1 ? QStringLiteral("NULL") : number(r.S2);
        const QString S3 = setup.M1 ? QStringLiteral("NULL") : number(r.S3);
        connection.Execute(QStringLiteral("INSERT INTO E2 (ID, I1, Q, DET, S1, S2, S3) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                               .arg(key, QString::number(i), number(r.Q), number(r.DET), number(r.S1), S2, S3));
    }
    // With this row in place storedResults returns a value for the record even before any figures
    // are written.
    connection.Execute(QStringLiteral("INSERT INTO A1 (ID, BONEU) VALUES (%1, 1)").arg(key));
}

// No A1 row gives nullopt as a whole; a row with Null columns gives a result whose members are
// empty one by one.
std::optional<StoredResults> storedResults(platform::Connection& connection, int32_t id)
{
    platform::Recordset rows(QStringLiteral("SELECT * FROM A1 WHERE ID=%1").arg(id), connection);
    if (rows.eof())
        return std::nullopt;
    return StoredResults{optionalNumber(rows, "EV1"),  optionalNumber(rows, "KS1"),  optionalNumber(rows, "EV2"),
                         optionalNumber(rows, "KS2"), optionalNumber(rows, "EV21"), optionalNumber(rows, "KMAX")};
}

std::vector<StoredStage> storedStages(platform::Connection& connection, int32_t id)
{
    std::vector<StoredStage> stages;
    // Sorted by I1, so a test can compare the stages by position; an id without rows gives an
    // empty vector.
    platform::Recordset rows(QStringLiteral("SELECT * FROM A2 WHERE ID=%1 ORDER BY I1").arg(id), connection);
    for (; !rows.eof(); rows.MoveNext())
        stages.push_back({platform::toInt16(rows.Fields("I1").value()), platform::toDouble(rows.Fields("LST").value()),
                          platform::toDouble(rows.Fields("NRBE").value()), platform::toDouble(rows.Fields("Q").value()),
                          platform::toDouble(rows.Fields("S").value()), platform::toDouble(rows.Fields("KM").value())});
    return stages;
}

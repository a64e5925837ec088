/*
 * Fills a test database with one record's rows and turns query results into text that tests can
 * compare. Input rows go through a Recordset field by field, while the evaluated rows are plain
 * INSERT statements with made-up values. Both kinds carry the record's id, which ties the tables
 * together, and queryRows can then show what a copy or a deletion made of them.
 */
#include "support/TestRecords.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"

using platform::Recordset;
using platform::Value;

void insertTestRecord(platform::Connection& db, const TestRecord& r)
{
    Recordset e1("SELECT * FROM [E1]", db);
    e1.AddNew();
    e1.Fields("ID") = Value::fromInt32(r.id);
    e1.Fields("KEN") = Value::fromText(r.ken);
    // Empty text is stored as Null, not as an empty string; the date and time of a reading are
    // treated alike.
    e1.Fields("KOM") = r.kom.isEmpty() ? Value::null() : Value::fromText(r.kom);
    e1.Fields("AKT") = Value::fromBool(r.akt);
    e1.Fields("D") = Value::fromSingle(r.d);
    e1.Fields("M1") = Value::fromBool(r.oneGauge);
    e1.Fields("A1A2") = Value::fromSingle(r.a1a2);
    e1.Fields("UAB") = Value::fromSingle(r.uab);
    e1.Fields("QV") = Value::fromSingle(r.qv);
    e1.Fields("QEV11") = Value::fromSingle(r.qev11);
    e1.Fields("QEV12") = Value::fromSingle(r.qev12);
    e1.Fields("QEV21") = Value::fromSingle(r.qev21);
    e1.Fields("QEV22") = Value::fromSingle(r.qev22);
    e1.Fields("UF") = Value::fromSingle(r.uf);
    e1.Update();

    Recordset e2("SELECT * FROM [E2]", db);
    for (std::size_t i = 0; i < r.readings.size(); ++i) {
        const TestReading& reading = r.readings[i];
        e2.AddNew();
        e2.Fields("ID") = Value::fromInt32(r.id);
        // The position in the vector becomes I1, so the order of the readings is the order of the
        // rows.
        e2.Fields("I1") = Value::fromInt16(static_cast<int16_t>(i));
        e2.Fields("DATUM") = reading.datum.isEmpty() ? Value::null() : Value::fromText(reading.datum);
        e2.Fields("UHRZEIT") = reading.uhrzeit.isEmpty() ? Value::null() : Value::fromText(reading.uhrzeit);
        e2.Fields("Q") = Value::fromSingle(reading.q);
        e2.Fields("DET") = Value::fromSingle(reading.det);
        e2.Fields("S1") = Value::fromSingle(reading.s1);
        e2.Fields("S2") = r.oneGauge ? Value::null() : Value::fromSingle(reading.s2);
        e2.Fields("S3") = r.oneGauge ? Value::null() : Value::fromSingle(reading.s3);
        e2.Update();
    }
}

// Only A2 depends on stages: with 0 it gets no row, while A1 and G0 are filled all the same. The
// statements name no columns, so their values must match the tables in number and order.
void insertEvaluatedRows(platform::Connection& db, int32_t id, int stages)
{
    db.Execute(QStringLiteral("INSERT INTO [A1] VALUES (%1, 0, %2, 30.5, 90.25, 60, 2.9, 0.125)").arg(id).arg(40 + id));
    // For id 2 and stage 1 the row is (2, 1, 1, 0, 0.2, 4.5, -0.01): %2 stands twice and both
    // places take the stage.
    for (int stage = 0; stage < stages; ++stage)
        db.Execute(QStringLiteral("INSERT INTO [A2] VALUES (%1, %2, %2, 0, %3, %4, -0.01)")
                       .arg(id)
                       .arg(stage)
                       .arg(0.1 * (stage + 1))
                       .arg(1.5 + id + stage));
    // The twelfth value marks figure and record together: figure 11 of id 2 gets 3.1, figure 12
    // gets 3.2.
    for (int figure : {11, 12})
        db.Execute(QStringLiteral("INSERT INTO [G0] VALUES (%1, %2, 1, -1, 20, 10, 15, 25, 0, 0.5, 0, %3, 2, 3, "
                                  "1.5, 0)")
                       .arg(id)
                       .arg(figure)
                       .arg(figure / 10.0 + id));
}

// Rows come in the order the query gives them, so a test that compares whole lists should sort in
// its SQL. No rows give an empty list. A text value "NULL" looks the same as a real Null, and a
// "|" inside a value is not escaped.
QStringList queryRows(platform::Connection& db, const QString& sql)
{
    QStringList result;
    Recordset set(sql, db);
    for (; !set.eof(); set.MoveNext()) {
        QStringList values;
        for (int c = 0; c < set.FieldCount(); ++c) {
            const Value v = set.Fields(c).value();
            values << (v.isNull() ? QStringLiteral("NULL") : platform::toText(v));
        }
        result << values.join(u'|');
    }
    return result;
}

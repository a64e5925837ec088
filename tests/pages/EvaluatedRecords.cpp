/*
 * Builds evaluated records for the page tests and writes them to the database. A stored record
 * becomes its general data, one row in A1 and one row in A2 for each stage, tied together by the
 * same ID. The builder for n stages starts from the sample record and replaces only its stages, so
 * a change to the sample's other values reaches both.
 */
#include "EvaluatedRecords.h"

#include "platform/Recordset.h"

using platform::Recordset;
using platform::Value;

EvaluatedRecord sampleRecord()
{
    EvaluatedRecord r;
    r.general.ken = QStringLiteral("LP 7");
    r.general.kom = QStringLiteral("Baufeld Nord");
    r.general.uab = 250;
    r.general.qv = 0.01f;
    r.general.qev11 = 0.1f;
    r.general.qev12 = 0.2f;
    r.general.qev21 = 0.1f;
    r.general.qev22 = 0.2f;
    r.ev1 = 45.26f;
    r.ks1 = 45.3f;
    r.ev2 = 112.7f;
    r.ks2 = 112.7f;
    r.ev21 = 2.49f;
    r.kmax = 0.1234f;
    // The values follow the member order of StageRow: i1, lst, nrbe, q, s, km. The third is 0
    // while the load q rises to 0.32, 1 while it falls to 0.08 and 2 while it rises again to 0.24.
    r.stages = {{0, 0, 0, 0.08f, 0.55f, 0.02f}, {1, 1, 0, 0.16f, 1.20f, 0.04f},  {2, 2, 0, 0.24f, 1.90f, 0.05f},
                {3, 3, 0, 0.32f, 2.70f, 0.07f}, {4, 4, 1, 0.16f, 2.40f, -0.01f}, {5, 5, 1, 0.08f, 2.10f, -0.02f},
                {6, 6, 2, 0.16f, 2.30f, 0.01f}, {7, 7, 2, 0.24f, 2.50f, 0.02f}};
    return r;
}

// With n = 40 the load runs from 0.01 to 0.4 and the settlement from 5.07 to 7.8, while km repeats
// every seven stages. With n = 0 the record has no stages.
EvaluatedRecord recordWithStages(int n)
{
    EvaluatedRecord r = sampleRecord();
    r.stages.clear();
    for (int i = 0; i < n; ++i)
        r.stages.push_back({i, float(i), 0, 0.01f * float(i + 1), 5 + 0.07f * float(i + 1), 0.001f * float(i % 7)});
    return r;
}

void storeEvaluatedRecord(platform::Connection& connection, const EvaluatedRecord& record)
{
    insertTestRecord(connection, record.general);
    Recordset a1(QStringLiteral("SELECT * FROM [A1]"), connection);
    a1.AddNew();
    a1.Fields("ID") = Value::fromInt32(record.general.id);
    a1.Fields("BONEU") = Value::fromBool(record.boneu);
    a1.Fields("EV1") = Value::fromSingle(record.ev1);
    a1.Fields("KS1") = Value::fromSingle(record.ks1);
    a1.Fields("EV2") = Value::fromSingle(record.ev2);
    a1.Fields("KS2") = Value::fromSingle(record.ks2);
    a1.Fields("EV21") = Value::fromSingle(record.ev21);
    a1.Fields("KMAX") = Value::fromSingle(record.kmax);
    a1.Update();
    Recordset a2(QStringLiteral("SELECT * FROM [A2]"), connection);
    for (const StageRow& stage : record.stages) {
        a2.AddNew();
        a2.Fields("ID") = Value::fromInt32(record.general.id);
        // I1 is stored in 16 bits, so a stage number must not exceed 32767.
        a2.Fields("I1") = Value::fromInt16(static_cast<int16_t>(stage.i1));
        a2.Fields("LST") = Value::fromSingle(stage.lst);
        a2.Fields("NRBE") = Value::fromSingle(stage.nrbe);
        a2.Fields("Q") = Value::fromSingle(stage.q);
        a2.Fields("S") = Value::fromSingle(stage.s);
        a2.Fields("KM") = Value::fromSingle(stage.km);
        a2.Update();
    }
}

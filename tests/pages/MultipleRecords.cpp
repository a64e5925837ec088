/*
 * Builds sample records in memory and writes them to the database together with the rows of the
 * multiple evaluation. The record makers vary a common sample, so the tests can rely on known
 * identifiers, results and stage counts. Nothing is stored until storeMultipleEvaluation() gets
 * the list.
 */
#include "MultipleRecords.h"

#include "platform/Connection.h"

void storeMultipleEvaluation(platform::Connection& connection, const std::vector<EvaluatedRecord>& records,
                             const std::optional<QString>& comment, int16_t curveLabels)
{
    for (const EvaluatedRecord& record : records) {
        // Both conditions are needed: a record with stages but an EV1 of 0, or with an EV1 but no
        // stages, is still stored as evaluated.
        if (record.stages.empty() && record.ev1 == 0)
            insertTestRecord(connection, record.general);
        else
            storeEvaluatedRecord(connection, record);
    }
    connection.Execute(
        QStringLiteral("INSERT INTO [E1] ([ID],[KEN],[KOM],[AKT]) VALUES (0,'M','Mehrfachauswertung',0)"));
    connection.Execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (0,1)"));
    if (comment)
        connection.Execute(QStringLiteral("INSERT INTO [M1] ([IDM],[KOM],[BESCHR]) VALUES (1,'%1',%2)")
                               .arg(*comment)
                               .arg(curveLabels));
}

std::vector<EvaluatedRecord> threeEvaluated()
{
    EvaluatedRecord first = sampleRecord();
    first.general.id = 1;
    first.general.ken = QStringLiteral("LP 1");
    first.ev1 = 40, first.ks1 = 40.5f, first.ev2 = 100, first.ks2 = 101, first.ev21 = 2.5f;

    EvaluatedRecord second = sampleRecord();
    second.general.id = 2;
    second.general.ken = QStringLiteral("LP 2");
    second.ev1 = 50, second.ks1 = 50.5f, second.ev2 = 120, second.ks2 = 121, second.ev21 = 2.4f;
    // Settles a fifth more and creeps more, up to 0.12 mm.
    for (StageRow& stage : second.stages) {
        stage.s *= 1.2f;
        stage.km *= 2;
    }
    // Replaces the doubled value, so that the upper end of the creep range is a known 0.12 mm. The
    // sample must have at least four stages.
    second.stages[3].km = 0.12f;

    EvaluatedRecord third = sampleRecord();
    third.general.id = 3;
    third.general.ken = QStringLiteral("LP 3");
    third.ev1 = 60, third.ks1 = 60.5f, third.ev2 = 0, third.ks2 = 0, third.ev21 = 0;
    third.stages.resize(4); // first loading only

    EvaluatedRecord inactive = sampleRecord();
    inactive.general.id = 4;
    inactive.general.ken = QStringLiteral("ALT");
    inactive.general.akt = false;
    return {first, second, third, inactive};
}

std::vector<EvaluatedRecord> threeEvaluatedAndOneWithout()
{
    std::vector<EvaluatedRecord> records = threeEvaluated();
    // The new record keeps its defaults, with neither stages nor an EV1, and so gets only its E1
    // row when stored. The reference stays valid because nothing is added to the list after it.
    EvaluatedRecord& without = records.emplace_back();
    without.general.id = 5;
    without.general.ken = QStringLiteral("LP 5");
    return records;
}

std::vector<EvaluatedRecord> manyRecords(int n, int stages)
{
    std::vector<EvaluatedRecord> records;
    for (int i = 1; i <= n; ++i) {
        EvaluatedRecord record = recordWithStages(stages);
        record.general.id = i;
        record.general.ken = QStringLiteral("R%1").arg(i);
        // Record i gets 40 + i, so 40 records run from 41 to 80 and their mean is easy to work
        // out.
        record.ev1 = 40 + float(i);
        records.push_back(record);
    }
    return records;
}

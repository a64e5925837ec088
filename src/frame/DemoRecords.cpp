/*
 * Fills an empty project database with two sample tests. addDemoRecords checks that E1 has no row
 * and then calls insertTest twice inside one transaction. Each call writes one E1 row and, from
 * the curve that loadStages computes, two E2 rows per stage. Settlements are computed in mm and
 * turned into gauge readings just before they are stored.
 */
#include "frame/DemoRecords.h"

#include "platform/Connection.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "platform/Value.h"

#include <QString>
#include <QTime>
#include <utility>
#include <vector>

namespace {

// One load stage: the load and the settlement (mm) at its start and one minute later.
struct Stage {
    double load;
    double settlementAtStart;
    double settlementAfterOneMinute;
};

// First loading to 0.5 MN/m², unloading in three steps, reloading: a medium-dense gravel with
// Ev1 near 60 and Ev2 near 140 MN/m² on a 300 mm plate.
std::vector<Stage> loadStages()
{
    std::vector<Stage> stages;
    // The three curves join up: first(0.5) is 1.6 + 0.6 = 2.2 mm, where unloading begins, and
    // unloading(0) is 2.2 - 0.6 = 1.6 mm, where reloading begins. Changing one constant therefore
    // shifts the later branches too.
    const auto first = [](double q) { return 3.2 * q + 2.4 * q * q; };
    const auto unloading = [&](double q) { return first(0.5) - 1.2 * (0.5 - q); };
    const auto reloading = [&](double q) { return unloading(0.0) + 1.1 * q + 0.2 * q * q; };
    stages.push_back({0.0, 0.0, 0.0});
    for (double q : {0.08, 0.16, 0.24, 0.32, 0.40, 0.50})
        stages.push_back({q, first(q) - 0.02, first(q)});
    // Here the start value lies above the final one, because the plate is still rising during the
    // minute; under load it is still sinking.
    for (double q : {0.25, 0.125, 0.0})
        stages.push_back({q, unloading(q) + 0.005, unloading(q)});
    for (double q : {0.08, 0.16, 0.24, 0.32, 0.40})
        stages.push_back({q, reloading(q) - 0.005, reloading(q)});
    return stages;
}

struct DemoTest {
    int id;
    const char* identifier;
    const char* comment;
    bool active;
    bool oneGauge;
    double leverRatio; // a1/a2, one gauge only
    const char* date;
};

// The value to seven digits, as the demo's figures are meant.
platform::Value number(double value) { return platform::Value::fromDouble(QString::number(value, 'g', 7).toDouble()); }

void insertTest(platform::Connection& project, const DemoTest& test)
{
    using platform::Value;
    constexpr double readingFactor = 100; // readings in 1/100 mm
    // The constants stand among the placeholders in column order, D taking 300, so the column
    // list, the values and the eight parameters must change together.
    project.Execute(
        QStringLiteral("INSERT INTO [E1] ([ID],[KEN],[KOM],[AKT],[D],[M1],[A1A2],[UAB],[QV],[QEV11],[QEV12],"
                       "[QEV21],[QEV22],[UF]) VALUES (?,?,?,?,300,?,?,?,0.01,0.15,0.35,0.15,0.35,?)"),
        {Value::fromInt32(test.id), Value::fromText(QString::fromUtf8(test.identifier)),
         Value::fromText(QString::fromUtf8(test.comment)), Value::fromBool(test.active), Value::fromBool(test.oneGauge),
         number(test.oneGauge ? test.leverRatio : 1.0), number(test.oneGauge ? 0.0 : 260.0), number(readingFactor)});
    QTime clock(9, 0, 0);
    // Runs on across the stages: 15 stages with two readings each give I1 from 1 to 30.
    int index = 0;
    for (const Stage& stage : loadStages()) {
        for (const auto& [minutes, settlement] :
             {std::pair{0.0, stage.settlementAtStart}, std::pair{1.0, stage.settlementAfterOneMinute}}) {
            // The lever divides out again: 2.2 mm is stored as 220 for three gauges, but as 440
            // with a ratio of 0.5.
            const double reading = settlement * readingFactor / (test.oneGauge ? test.leverRatio : 1.0);
            // The plate tilts a little: the three gauges read slightly apart.
            const auto gauge = [&](double factor) { return number(reading * factor); };
            const std::vector<Value> gauges = test.oneGauge
                ? std::vector<Value>{gauge(1.0), Value::null(), Value::null()}
                : std::vector<Value>{gauge(1.04), gauge(1.0), gauge(0.97)};
            project.Execute(QStringLiteral("INSERT INTO [E2] ([ID],[I1],[DATUM],[UHRZEIT],[Q],[DET],[S1],[S2],[S3]) "
                                           "VALUES (?,?,?,?,?,?,?,?,?)"),
                            {Value::fromInt32(test.id), Value::fromInt32(++index),
                             Value::fromText(QString::fromLatin1(test.date)),
                             Value::fromText(clock.toString(QStringLiteral("HH:mm:ss"))), number(stage.load),
                             number(minutes), gauges[0], gauges[1], gauges[2]});
            // One minute passes within a stage and 90 seconds before the next, so stages start at
            // 09:00:00, 09:02:30 and so on.
            clock = clock.addSecs(minutes == 0.0 ? 60 : 90);
        }
    }
}

} // namespace

void addDemoRecords(const QString& projectDatabase)
{
    platform::Connection project;
    project.Open(projectDatabase);
    platform::Recordset existing(QStringLiteral("SELECT [ID] FROM [E1]"), project);
    const bool empty = existing.eof();
    existing.Close();
    if (!empty)
        return;
    // Both tests go in together. A single stored one would make the project count as filled, and a
    // later call would not add the other.
    platform::Transaction transaction(project);
    insertTest(project, {1, "PLV-01", "Planum Nord, drei Meßuhren", true, false, 1.0, "2003-03-12"});
    insertTest(project, {2, "PLV-02", "Planum Süd, Hebelarm", false, true, 0.5, "2003-03-13"});
    transaction.commit();
}

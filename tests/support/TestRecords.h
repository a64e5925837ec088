#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace platform {
class Connection;
}

// One reading of a plate load test as the input grid holds it.
struct TestReading {
    TestReading(float load, float minutes, float gauge1, float gauge2 = 0, float gauge3 = 0)
        : q(load), det(minutes), s1(gauge1), s2(gauge2), s3(gauge3)
    {
    }

    float q = 0;
    float det = 0;
    float s1 = 0;
    float s2 = 0;
    float s3 = 0;
    QString datum;   // "2003-03-12" or empty
    QString uhrzeit; // "14:05:30" or empty
};

// A plate load test with its set-up; the defaults are a three-gauge test on a 300 mm plate.
struct TestRecord {
    int id = 1;
    QString ken = QStringLiteral("P1");
    QString kom = {};
    bool akt = true;
    float d = 300;
    bool oneGauge = false;
    float a1a2 = 0;
    float uab = 0;
    float qv = 0;
    float qev11 = 0, qev12 = 0, qev21 = 0, qev22 = 0;
    float uf = 100;
    std::vector<TestReading> readings = {};
};

// Writes the record's E1 row and one E2 row per reading (I1 = 0, 1, …). For a one-gauge test
// S2 and S3 stay Null, as the input form leaves them.
void insertTestRecord(platform::Connection& db, const TestRecord& record);

// What evaluating and drawing a stored record leaves beside its input: its results row in A1,
// `stages` stage rows in A2 and the settings rows of figures 11 and 12 in G0. The values differ by
// id, so a copy that mixes records up shows.
void insertEvaluatedRows(platform::Connection& db, int32_t id, int stages);

// Every row of the query, its values joined by "|" as the user's notation writes them, Null
// shown as "NULL".
QStringList queryRows(platform::Connection& db, const QString& sql);

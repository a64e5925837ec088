#pragma once

#include <QString>
#include <QStringList>

// One reading as the operator types it into the readings grid; empty cells are skipped.
struct TypedReading {
    QString date;
    QString time;
    QString load;
    QStringList gauges;
};

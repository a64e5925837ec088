/*
 * Gives each test its own project database file in a temporary folder, built from the schema and
 * opened before the test body runs, with shortcuts to insert a row and read a column back as text.
 */
#pragma once

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "schema/DatabaseSchema.h"
#include "support/TestRecords.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh project database, open, and what a query's first column holds.
class ProjectDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.path() + QStringLiteral("/SONDRU.mdb");
        schema::createDatabase(path, schema::Database::Project);
        db.Open(path);
    }

    void addRecord(int id, const QString& ken, bool active)
    {
        insertTestRecord(db, {.id = id, .ken = ken, .akt = active});
    }

    QStringList column(const QString& sql)
    {
        QStringList values;
        platform::Recordset rs(sql, db);
        for (; !rs.eof(); rs.MoveNext())
            values << platform::toText(rs.Fields(0).value());
        return values;
    }

    // Declared before db and so destroyed after it: the connection goes first, then the folder
    // with the file.
    QTemporaryDir dir;
    QString path;
    platform::Connection db;
};

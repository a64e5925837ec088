#pragma once

#include "support/FileContents.h"
#include "support/ForeignTransaction.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// Another program writes a big transaction into the file with a cache too small to hold it, so
// that its pages reach the file, and is killed: its journal stays beside the file, hot. Returns
// the journal's bytes.
inline QByteArray killWriterInside(const QString& file)
{
    const QByteArray before = contentsOf(file);
    ForeignTransaction killed(
        file,
        {QStringLiteral("PRAGMA cache_size=1"), QStringLiteral("BEGIN"), QStringLiteral("UPDATE E1 SET KEN='HALB'"),
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                        "INSERT INTO M1 (IDM, KOM) SELECT i, printf('%-200d', i) FROM n")});
    EXPECT_EQ(killed.answer(), QStringLiteral("begun"));
    killed.kill();
    EXPECT_NE(contentsOf(file), before) << "the killed writer's pages reached the file";
    return contentsOf(file + QStringLiteral("-journal"));
}

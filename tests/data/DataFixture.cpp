/*
 * Runs the query on the fixture's working copy through queryRows.
 */
#include "DataFixture.h"

#include "support/TestRecords.h"

QStringList DataFixture::rows(const QString& sql) { return queryRows(ws.cnnX(), sql); }

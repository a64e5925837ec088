#pragma once

#include "platform/Connection.h"
#include "platform/Value.h"
#include "support/FakeWorkspace.h"
#include "support/ScriptedDialogs.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class QListWidget;

using TableRows = std::vector<std::vector<platform::Value>>;

// A record's rows of one table without their ID column, in the order they were stored.
TableRows rowsWithoutId(platform::Connection& db, const QString& table, int32_t id);
// The ids of the rows of E1, in ascending order.
std::vector<int32_t> recordIds(platform::Connection& db);
int rowCount(platform::Connection& db, const QString& sql);

// A complete test record: its E1 row, three readings in E2, results in A1, two stages in A2 and
// the settings of figures 11 and 12 in G0. Values differ by id, so a copy that mixes records up
// shows.
void addFullRecord(platform::Connection& db, int32_t id, const QString& KEN, const QString& KOM = {},
                   bool active = false);

// The texts of a list's items and the selection of the items whose identifier is named.
QStringList itemTexts(const QListWidget& list);
void selectRecords(QListWidget& list, const QStringList& identifiers);

// The error box that an operation's run-time error gives in the dialogs.
QString errorBox(const std::function<void()>& failing);

// The main window as the dialogs see it, with scripted boxes, and a second project beside the
// current one ("PR0002.01") with an empty project database, open for the checks.
class ExchangeFixture : public ::testing::Test {
protected:
    ExchangeFixture();

    platform::Connection& current() { return workspace.cnnX(); }
    QString otherFolder();
    QString otherDatabase();

    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
    platform::Connection other;
};

namespace platform {
// Values in failure messages, as the program would show them.
void PrintTo(const Value& value, std::ostream* out);
} // namespace platform

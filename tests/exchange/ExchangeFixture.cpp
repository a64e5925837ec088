/*
 * Sets up the second project that the exchange tests copy from and to, and supplies the helpers
 * that fill, read and compare databases and lists. Records are written with values that depend on
 * their id, then read back without it, so a copy under a new id can be compared directly with its
 * source.
 */
#include "ExchangeFixture.h"

#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "schema/DatabaseSchema.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QListWidget>

using platform::Recordset;

// Sorting by rowid gives the rows in the order they were inserted. The ID column is left out by
// name, so its place in the table does not matter. An id without rows gives an empty result, and
// two empty results compare as equal.
TableRows rowsWithoutId(platform::Connection& db, const QString& table, int32_t id)
{
    TableRows rows;
    Recordset set(QStringLiteral("SELECT * FROM [%1] WHERE [ID]=%2 ORDER BY rowid").arg(table).arg(id), db);
    for (; !set.eof(); set.MoveNext()) {
        auto& values = rows.emplace_back();
        for (int c = 0; c < set.FieldCount(); ++c)
            if (set.Fields(c).Name() != QLatin1String("ID"))
                values.push_back(set.Fields(c).value());
    }
    return rows;
}

std::vector<int32_t> recordIds(platform::Connection& db)
{
    std::vector<int32_t> ids;
    for (Recordset set(QStringLiteral("SELECT [ID] FROM [E1] ORDER BY [ID]"), db); !set.eof(); set.MoveNext())
        ids.push_back(platform::toInt32(set.Fields(0).value()));
    return ids;
}

int rowCount(platform::Connection& db, const QString& sql) { return Recordset(sql, db).RecordCount(); }

void addFullRecord(platform::Connection& db, int32_t id, const QString& KEN, const QString& KOM, bool active)
{
    TestRecord record;
    record.id = id;
    record.ken = KEN;
    record.kom = KOM;
    record.akt = active;
    // Depends on the id, as the first reading does below (1.5 + id), so that a copy of the wrong
    // record is noticed: id 4 gives 304 and 5.5.
    record.d = 300 + static_cast<float>(id);
    record.uf = 100;
    record.readings = {TestReading(0.01F, 0, 1.5F + id, 2, 3), TestReading(0.1F, 1, 2.25F, 2.5F, 3.5F),
                       TestReading(0.2F, 2, 3.125F, 3.5F, 4.5F)};
    record.readings[0].datum = QStringLiteral("2003-03-12");
    record.readings[0].uhrzeit = QStringLiteral("14:05:30");
    insertTestRecord(db, record);
    insertEvaluatedRows(db, id, 2);
}

QStringList itemTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The bracket after the identifier keeps P1 from also selecting P10. The comparison with the whole
// text is for entries without brackets, such as the placeholder. Earlier selections stay, and an
// identifier that is not listed is passed over silently.
void selectRecords(QListWidget& list, const QStringList& identifiers)
{
    for (int i = 0; i < list.count(); ++i)
        for (const QString& KEN : identifiers)
            if (list.item(i)->text().startsWith(KEN + QStringLiteral(" (")) || list.item(i)->text() == KEN)
                list.item(i)->setSelected(true);
}

// Returns the text the program would show for the error. An operation that succeeds marks the test
// as failed but does not stop it, and gives an empty text.
QString errorBox(const std::function<void()>& failing)
{
    try {
        failing();
    } catch (const platform::RuntimeError& e) {
        return platform::ErrorTrap::boxText(platform::vbErrorPrefix, e.number(), e.text());
    }
    ADD_FAILURE() << "the operation did not fail";
    return {};
}

ExchangeFixture::ExchangeFixture()
{
    // The order is fixed: the folder has to exist before the database is created in it, and the
    // database before it is opened.
    QDir().mkpath(otherFolder());
    schema::createDatabase(otherDatabase(), schema::Database::Project);
    other.Open(otherDatabase());
}

QString ExchangeFixture::otherFolder() { return workspace.files().projectsFolder() + QStringLiteral("/PR0002.01"); }

QString ExchangeFixture::otherDatabase() { return otherFolder() + QStringLiteral("/SONDRU.mdb"); }

// GoogleTest finds this through the namespace of Value and uses it in failure messages, where Null
// can then be told from an empty text.
void platform::PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? std::string("Null") : platform::toText(value).toStdString());
}

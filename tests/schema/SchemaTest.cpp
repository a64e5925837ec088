#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "schema/DatabaseSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using schema::Database;

namespace {

// A minimal view of a database file for checking what the scripts made: every value read as text.
class Inspector {
public:
    explicit Inspector(const QString& path) { db_.Open(path); }

    void execute(const std::string& sql) { db_.Execute(QString::fromStdString(sql)); }

    // Every row of a query, each column read as text ("<null>" for Null).
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> result;
        for (platform::Recordset rs(QString::fromStdString(sql), db_); !rs.eof(); rs.MoveNext()) {
            std::vector<std::string>& row = result.emplace_back();
            for (int column = 0; column < rs.FieldCount(); ++column) {
                const platform::Value value = rs.Fields(column).value();
                row.push_back(value.isNull() ? "<null>" : platform::toText(value).toStdString());
            }
        }
        return result;
    }

    // For queries that give one value: further rows and columns are ignored, and without a row
    // at() throws, which fails the test instead of reading past the end.
    std::string single(const std::string& sql) { return rows(sql).at(0).at(0); }

    std::vector<std::string> tableNames()
    {
        std::vector<std::string> names;
        // SQLite's default order compares bytes, as std::sort does for std::string, so the result
        // can be compared with a sorted list. SQLite's internal tables are not filtered out: an
        // AUTOINCREMENT column in a script would add sqlite_sequence here.
        for (const auto& row : rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            names.push_back(row[0]);
        return names;
    }

private:
    platform::Connection db_;
};

// A newly created database in a folder of its own, which is deleted together with this object.
// Declare it before the Inspector that reads it, so that the Inspector is destroyed first.
class FreshDatabase {
public:
    explicit FreshDatabase(Database database) : path_(folder_.filePath(schema::fileNameOf(database)))
    {
        schema::createDatabase(path_, database);
    }
    const QString& path() const { return path_; }
    Inspector open() const { return Inspector(path_); }

private:
    // Must stay declared before path_: members are initialised in this order, and path_ is built
    // from the folder.
    QTemporaryDir folder_;
    QString path_;
};

using Column = std::pair<std::string, std::string>; // name, declared type

// One expected table. The columns stand in the order of the declaration, with each type spelled as
// SQLite reports it, length included.
struct TableLayout {
    Database database;
    std::string table;
    std::vector<Column> columns;
};

std::vector<Column> singles(std::initializer_list<const char*> names)
{
    std::vector<Column> columns;
    for (const char* name : names)
        columns.emplace_back(name, "SINGLE");
    return columns;
}

// The head is taken by value, so it can be extended and returned without touching the caller's
// list.
std::vector<Column> joined(std::vector<Column> head, const std::vector<Column>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The reference layouts. As a static inside a function, the list is built at the first call and is
// ready when gtest collects its parameters, whatever the order in which globals are initialised. A
// table is known only by database and name together: E1 stands under both Project and
// InformationSystem, with different columns.
const std::vector<TableLayout>& allTables()
{
    // The order of columns matters, as joined() puts the singles after the head: the project's E1
    // has 6 columns in the head and 8 singles, 14 in all.
    static const std::vector<TableLayout> tables{
        {Database::Project, "E1",
         joined({{"ID", "INTEGER"},
                 {"KEN", "VARCHAR(8)"},
                 {"KOM", "VARCHAR(50)"},
                 {"AKT", "BOOLEAN"},
                 {"D", "SINGLE"},
                 {"M1", "BOOLEAN"}},
                singles({"A1A2", "UAB", "QV", "QEV11", "QEV12", "QEV21", "QEV22", "UF"}))},
        {Database::Project, "E2",
         joined({{"ID", "INTEGER"}, {"I1", "SMALLINT"}, {"DATUM", "DATE"}, {"UHRZEIT", "TIME"}},
                singles({"Q", "DET", "S1", "S2", "S3"}))},
        {Database::Project, "E3", {{"ID", "INTEGER"}}},
        {Database::Project, "A1",
         joined({{"ID", "INTEGER"}, {"BONEU", "BOOLEAN"}}, singles({"EV1", "KS1", "EV2", "KS2", "EV21", "KMAX"}))},
        {Database::Project, "A2",
         joined({{"ID", "INTEGER"}, {"I1", "SMALLINT"}}, singles({"LST", "NRBE", "Q", "S", "KM"}))},
        {Database::Project, "G0",
         joined({{"ID", "INTEGER"}, {"IDOBJEKT", "SMALLINT"}, {"OX", "SMALLINT"}, {"OY", "SMALLINT"}},
                singles({"RL", "RR", "RO", "RU", "XMIN", "XMAX", "YMIN", "YMAX", "MX", "MY", "MYMX", "MSP"}))},
        {Database::Project, "M1", {{"IDM", "SMALLINT"}, {"KOM", "VARCHAR(255)"}, {"BESCHR", "SMALLINT"}}},
        {Database::Archive,
         "ADMIN",
         {{"BENUTZER", "VARCHAR(255)"},
          {"PROG", "VARCHAR(255)"},
          {"PROJEKTSPFAD", "VARCHAR(255)"},
          {"PROJEKT", "VARCHAR(255)"},
          {"BEARBEITER", "VARCHAR(255)"}}},
        {Database::Presets,
         "SONDRU_VE1",
         {{"IDK", "INTEGER"},
          {"AKVK", "VARCHAR(50)"},
          {"ZL", "SMALLINT"},
          {"DATUM", "VARCHAR(50)"},
          {"UHRZEIT", "VARCHAR(50)"},
          {"KENZ1NR", "VARCHAR(50)"},
          {"KENZ1KZ", "VARCHAR(50)"},
          {"TZS", "VARCHAR(50)"},
          {"TZZ", "VARCHAR(50)"}}},
        {Database::Presets,
         "SONDRU_VE2",
         {{"IDK", "INTEGER"},
          {"MNR", "SMALLINT"},
          {"SPALTE", "VARCHAR(50)"},
          {"POSITION", "SMALLINT"},
          {"PRAEFIX", "VARCHAR(50)"},
          {"SUFFIX", "VARCHAR(50)"},
          {"FAKTOR", "SINGLE"},
          {"FORMAT", "VARCHAR(50)"}}},
        {Database::InformationSystem,
         "E0",
         {{"ID", "INTEGER"},
          {"QART", "SMALLINT"},
          {"PROJ", "VARCHAR(255)"},
          {"QUELLE", "VARCHAR(50)"},
          {"BEARBEITER", "VARCHAR(255)"},
          {"DATUM", "VARCHAR(8)"}}},
        {Database::InformationSystem, "E1", {{"ID", "INTEGER"}, {"KEN", "VARCHAR(8)"}, {"KOM", "VARCHAR(50)"}}},
        {Database::InformationSystem, "E6", {{"ID", "INTEGER"}, {"EV1", "SINGLE"}, {"EV2", "SINGLE"}}},
    };
    return tables;
}

// Kept by hand: the loops below pass over a kind of database that is not listed here.
constexpr Database allDatabases[] = {Database::Project, Database::Archive, Database::Presets,
                                     Database::InformationSystem};

// gtest finds this by the argument's type and uses it to name the table in a failure, in place of
// a dump of bytes.
void PrintTo(const TableLayout& layout, std::ostream* out)
{
    *out << schema::fileNameOf(layout.database).toStdString() << ' ' << layout.table;
}

class TableLayoutTest : public testing::TestWithParam<TableLayout> { };

TEST_P(TableLayoutTest, ColumnsInOrderWithTheirTypesAndNoConstraints)
{
    const TableLayout& expected = GetParam();
    FreshDatabase database(expected.database);
    Inspector inspector = database.open();

    // table_info: cid, name, type, notnull, dflt_value, pk
    std::vector<Column> actual;
    for (const auto& row : inspector.rows("PRAGMA table_info(" + expected.table + ")")) {
        actual.emplace_back(row[1], row[2]);
        EXPECT_EQ(row[3], "0") << row[1] << " refuses Null";
        EXPECT_EQ(row[5], "0") << row[1] << " is a primary key";
    }
    // One comparison covers number, order, names and types of the columns.
    EXPECT_EQ(actual, expected.columns);

    // The third column of index_list is the unique flag. A table without indexes passes, since the
    // loop then has nothing to check.
    for (const auto& index : inspector.rows("PRAGMA index_list(" + expected.table + ")"))
        EXPECT_EQ(index[2], "0") << "index " << index[1] << " refuses duplicates";
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableLayoutTest, testing::ValuesIn(allTables()));

TEST(DatabaseSchema, EachDatabaseHoldsExactlyItsTables)
{
    for (const Database kind : allDatabases) {
        std::vector<std::string> expected;
        for (const TableLayout& layout : allTables()) {
            if (layout.database == kind)
                expected.push_back(layout.table);
        }
        // The reference lists tables in its own order, while tableNames() sorts them. For Project,
        // E1, E2, E3, A1, A2, G0, M1 becomes A1, A2, E1, E2, E3, G0, M1.
        std::sort(expected.begin(), expected.end());
        FreshDatabase database(kind);
        EXPECT_EQ(database.open().tableNames(), expected) << schema::fileNameOf(kind).toStdString();
    }
}

// A database is judged sound by these tables and columns; they are the ones each script makes.
TEST(DatabaseSchema, TablesOfListsTheScriptsTablesWithTheirColumnsInOrder)
{
    for (const Database kind : allDatabases) {
        QMap<QString, QStringList> expected;
        for (const TableLayout& layout : allTables()) {
            if (layout.database != kind)
                continue;
            // The first access to a table's name enters an empty list, which the loop then fills.
            // The map sorts by table name, so only the order of the columns counts in the
            // comparison, not that of the tables.
            QStringList& columns = expected[QString::fromStdString(layout.table)];
            for (const Column& column : layout.columns)
                columns << QString::fromStdString(column.first);
        }
        EXPECT_EQ(schema::tablesOf(kind), expected) << schema::fileNameOf(kind).toStdString();
    }
}

TEST(DatabaseSchema, FileNamesKeepTheirHistoricalNames)
{
    EXPECT_EQ(schema::fileNameOf(Database::Project), "SONDRU.mdb");
    EXPECT_EQ(schema::fileNameOf(Database::Archive), "ARCHIV.mdb");
    EXPECT_EQ(schema::fileNameOf(Database::Presets), "VORGABE.mdb");
    EXPECT_EQ(schema::fileNameOf(Database::InformationSystem), "VALREG.mdb");
}

struct ColumnRef {
    Database database;
    std::string table;
    std::string column;
};

void PrintTo(const ColumnRef& ref, std::ostream* out)
{
    *out << schema::fileNameOf(ref.database).toStdString() << ' ' << ref.table << '.' << ref.column;
}

class TextColumnTest : public testing::TestWithParam<ColumnRef> { };

// SQLite converts by the declared type: a type containing CHAR keeps text as it is, while a
// numeric column would store '007' as the number 7 and the query would give "integer:7". The query
// joins type and value, so one comparison checks both.
TEST_P(TextColumnTest, DigitsStayText)
{
    const ColumnRef& ref = GetParam();
    FreshDatabase database(ref.database);
    Inspector inspector = database.open();
    inspector.execute("INSERT INTO " + ref.table + " (" + ref.column + ") VALUES ('007')");

    EXPECT_EQ(inspector.single("SELECT typeof(" + ref.column + ") || ':' || " + ref.column + " FROM " + ref.table),
              "text:007");
}

// E0's DATUM is declared as text, unlike the project's E2.DATUM, which is a DATE and so has no
// place among these cases.
INSTANTIATE_TEST_SUITE_P(TextColumns, TextColumnTest,
                         testing::Values(ColumnRef{Database::Project, "E1", "KEN"},
                                         ColumnRef{Database::Project, "E1", "KOM"},
                                         ColumnRef{Database::Project, "M1", "KOM"},
                                         ColumnRef{Database::Archive, "ADMIN", "PROJEKT"},
                                         ColumnRef{Database::Presets, "SONDRU_VE2", "SPALTE"},
                                         ColumnRef{Database::InformationSystem, "E0", "DATUM"}));

class KeyColumnTest : public testing::TestWithParam<ColumnRef> { };

TEST_P(KeyColumnTest, ComparesIgnoringLetterCase)
{
    const ColumnRef& ref = GetParam();
    FreshDatabase database(ref.database);
    Inspector inspector = database.open();
    inspector.execute("INSERT INTO " + ref.table + " (" + ref.column + ") VALUES ('Ab1')");
    inspector.execute("INSERT INTO " + ref.table + " (" + ref.column + ") VALUES ('ab2')");

    // Neither row is spelled 'aB1', so a comparison that minds letter case would count 0. Only
    // 'Ab1' matches when case is ignored.
    EXPECT_EQ(inspector.single("SELECT count(*) FROM " + ref.table + " WHERE " + ref.column + " = 'aB1'"), "1");
    // The inner query sorts the rows, and group_concat joins them in the order it receives them.
    EXPECT_EQ(inspector.single("SELECT group_concat(" + ref.column + ") FROM (SELECT " + ref.column + " FROM "
                               + ref.table + " ORDER BY " + ref.column + ")"),
              "Ab1,ab2");
}

INSTANTIATE_TEST_SUITE_P(KeyColumns, KeyColumnTest,
                         testing::Values(ColumnRef{Database::Project, "E1", "KEN"},
                                         ColumnRef{Database::Archive, "ADMIN", "BENUTZER"},
                                         ColumnRef{Database::Presets, "SONDRU_VE1", "AKVK"},
                                         ColumnRef{Database::InformationSystem, "E0", "PROJ"},
                                         ColumnRef{Database::InformationSystem, "E1", "KEN"}));

// A key of a project table, with its columns in the order the index must have them.
struct IndexedKey {
    std::string table;
    std::vector<std::string> columns;
};

void PrintTo(const IndexedKey& key, std::ostream* out)
{
    *out << key.table;
    for (const std::string& column : key.columns)
        *out << ' ' << column;
}

class IndexedKeyTest : public testing::TestWithParam<IndexedKey> { };

// Looks for an index on the key, then stores the same key twice to show that it need not be
// unique.
TEST_P(IndexedKeyTest, IndexedAndAcceptsDuplicates)
{
    const IndexedKey& key = GetParam();
    FreshDatabase database(Database::Project);
    Inspector inspector = database.open();

    bool found = false;
    for (const auto& index : inspector.rows("PRAGMA index_list(" + key.table + ")")) {
        std::vector<std::string> columns;
        for (const auto& indexColumn : inspector.rows("PRAGMA index_info(" + index[1] + ")"))
            columns.push_back(indexColumn[2]);
        // The whole list must match: for the key ID, I1 neither an index on ID alone nor one on
        // I1, ID counts. Other indexes on the table do no harm, as one match is enough.
        found = found || columns == key.columns;
    }
    EXPECT_TRUE(found) << "no index on the key of " << key.table;

    std::string names, values;
    // Builds both lists together: the first column gets 5, each further one 11. For E2 this gives
    // "INSERT INTO E2 (ID, I1) VALUES (5, 11)"; columns outside the key are left to their
    // defaults.
    for (const std::string& column : key.columns) {
        names += (names.empty() ? "" : ", ") + column;
        values += values.empty() ? "5" : ", 11";
    }
    const std::string insert = "INSERT INTO " + key.table + " (" + names + ") VALUES (" + values + ")";
    inspector.execute(insert);
    // A unique index or a primary key would refuse this second, identical row, and the count would
    // not reach 2.
    inspector.execute(insert);
    EXPECT_EQ(inspector.single("SELECT count(*) FROM " + key.table), "2");
}

// E3 and M1 are project tables too, but no index is demanded of them here.
INSTANTIATE_TEST_SUITE_P(ProjectKeys, IndexedKeyTest,
                         testing::Values(IndexedKey{"E1", {"ID"}}, IndexedKey{"E2", {"ID", "I1"}},
                                         IndexedKey{"A1", {"ID"}}, IndexedKey{"A2", {"ID", "I1"}},
                                         IndexedKey{"G0", {"ID", "IDOBJEKT"}}));

TEST(DatabaseSchema, NullIsStorableInEveryColumn)
{
    for (const Database kind : allDatabases) {
        FreshDatabase database(kind);
        Inspector inspector = database.open();
        for (const std::string& table : inspector.tableNames()) {
            // DEFAULT VALUES names no column, so each one takes its default, which is Null where
            // none is declared. A NOT NULL column without a default would refuse the row.
            inspector.execute("INSERT INTO " + table + " DEFAULT VALUES");
            EXPECT_EQ(inspector.single("SELECT count(*) FROM " + table), "1") << table;
        }
    }
}

// Hidden entries and folders are listed too, so that a temporary or journal file left beside a
// database shows up in the comparisons.
std::vector<std::string> entriesOf(const QTemporaryDir& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        names.push_back(name.toStdString());
    return names;
}

TEST(CreateDatabase, RefusesToOverwriteAndLeavesTheFileUntouched)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("SONDRU.mdb");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier content");
    // Closing writes out what QFile still buffers, so the content is in the file before
    // createDatabase meets it.
    existing.close();

    EXPECT_THROW(schema::createDatabase(path, Database::Project), std::runtime_error);

    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "earlier content");
    // The refusal must also leave nothing new beside the file.
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"SONDRU.mdb"});
}

TEST(CreateDatabase, FailsWithAClearMessageWhenTheFolderIsMissing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/VALREG.mdb");
    try {
        schema::createDatabase(path, Database::InformationSystem);
        // Reached only if createDatabase returns normally. An exception of another type is not
        // caught here and fails the test through gtest.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // The message has to name the file, so that a user can tell which database could not be
        // made; the rest of its wording is free.
        EXPECT_NE(std::string(error.what()).find("VALREG.mdb"), std::string::npos) << error.what();
    }
    // The missing folder must not have been created on the way to the failure either.
    EXPECT_TRUE(entriesOf(folder).empty());
}

TEST(CreateDatabase, LeavesOnlyTheFinishedFile)
{
    QTemporaryDir folder;
    schema::createDatabase(folder.filePath("ARCHIV.mdb"), Database::Archive);
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"ARCHIV.mdb"});
}

TEST(ProjectTemplate, BuiltBesideTheExecutablesWithTheProjectTables)
{
    // applicationDirPath() needs a QCoreApplication, so the test program must have created one
    // before this runs.
    const QString templatePath = QDir(QCoreApplication::applicationDirPath()).filePath("SONDRU.mdb");
    // An assertion that ends the test, so that a template that was not built is reported by its
    // path and not as a difference in tables.
    ASSERT_TRUE(QFile::exists(templatePath)) << templatePath.toStdString();
    FreshDatabase fresh(Database::Project);

    // Compares the stored text of each CREATE statement, so even a change in spacing tells the two
    // apart, and a template built from an earlier script fails here. Ordering by name makes the
    // order of creation irrelevant.
    const std::string everything = "SELECT type, name, sql FROM sqlite_master ORDER BY name";
    EXPECT_EQ(Inspector(templatePath).rows(everything), fresh.open().rows(everything));
}

} // namespace

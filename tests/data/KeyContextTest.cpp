/*
 * Checks which record, table and database a clsDATEN works on. Its constructor looks up the active
 * E1 record in the working copy and starts with table E1 and id column ID; setters then change
 * single parts of that context, while setEBOV and setEINFMDB switch the connection itself. DVTT
 * and DT use whatever context is current, so some tests end with one of them to show where the
 * data really goes. Whether a run counts as a development run depends on the program folder path,
 * which has to be set before the setter is called.
 */
#include "DataFixture.h"

#include "platform/Recordset.h"

#include <QDir>
#include <QFile>

using platform::Answer;
using platform::Buttons;

namespace {

class KeyContextTest : public DataFixture { };

} // namespace

TEST_F(KeyContextTest, NewObjectTakesTheFirstActiveRecordOfTheWorkingCopy)
{
    struct Case {
        const char* name;
        QStringList inserts;
        int32_t id;
    };
    // The inserts are value lists in the order ID, KEN, AKT. The last case inserts 12 before 3 and
    // expects 12, so the lookup takes the first active row returned and not the lowest id.
    const Case cases[] = {
        {"no record", {}, 0},
        {"no active record", {"(4,'A',0)"}, 0},
        {"one active record", {"(4,'A',0)", "(9,'B',1)"}, 9},
        {"several: the first the engine returns", {"(12,'C',1)", "(3,'A',1)"}, 12},
    };
    for (const Case& c : cases) {
        exec("DELETE FROM [E1]");
        for (const QString& row : c.inserts)
            exec("INSERT INTO [E1] ([ID],[KEN],[AKT]) VALUES " + row);
        // Built anew in each pass, after the rows are in place, because construction is what looks
        // up the record.
        clsDATEN data;
        EXPECT_EQ(data.ESPIDW(), c.id) << c.name;
        EXPECT_EQ(data.ETABELLE(), "E1");
        EXPECT_EQ(data.ESPID(), "ID");
        EXPECT_EQ(data.connection(), &ws.cnnX());
    }
}

TEST_F(KeyContextTest, NullIdOfTheActiveRecordIsReportedAndLeavesZero)
{
    exec("INSERT INTO [E1] ([ID],[AKT]) VALUES (NULL,1)");
    expectBox(vbError(platform::err::InvalidUseOfNull), "Datenfehler", Buttons::OKCancel);
    clsDATEN data;
    EXPECT_EQ(data.ESPIDW(), 0);
}

TEST_F(KeyContextTest, AccessorsStoreTheirFieldUnchanged)
{
    clsDATEN data;
    data.setETABELLE("G0");
    data.setESPID("");
    data.setESPIDW(-7);
    data.setESPK1("K1");
    data.setESPK1W("v1");
    data.setESPK2("K2");
    data.setESPK2W("");
    data.setESPK3("K3");
    data.setESPK3W("O'Neil");
    EXPECT_EQ(data.ETABELLE(), "G0");
    EXPECT_EQ(data.ESPID(), "");
    EXPECT_EQ(data.ESPIDW(), -7);
    EXPECT_EQ(data.ESPK1(), "K1");
    EXPECT_EQ(data.ESPK1W(), "v1");
    EXPECT_EQ(data.ESPK2(), "K2");
    EXPECT_EQ(data.ESPK2W(), "");
    EXPECT_EQ(data.ESPK3(), "K3");
    EXPECT_EQ(data.ESPK3W(), "O'Neil");
    EXPECT_EQ(data.EINFMDB(), "");
}

TEST_F(KeyContextTest, SettingTheTableKeepsTheCurrentRecord)
{
    exec("INSERT INTO [E1] ([ID],[AKT]) VALUES (5,1)");
    clsDATEN data;
    data.setETABELLE("A1");
    EXPECT_EQ(data.ESPIDW(), 5);
}

TEST_F(KeyContextTest, EbovChoosesThePresetsExceptInADevelopmentRun)
{
    exec("INSERT INTO [E1] ([ID],[AKT]) VALUES (5,1)");
    clsDATEN data;
    data.setEBOV(true);
    EXPECT_EQ(data.connection(), ws.cnnX_V());
    EXPECT_EQ(data.ESPIDW(), 5) << "the id stays the working copy's current record";
    data.setEBOV(false);
    EXPECT_EQ(data.connection(), &ws.cnnX());

    // A program folder below a Source folder marks a development run, in which setEBOV(true)
    // leaves the working copy connected.
    ws.files().programFolderPath = ws.files().root() + "/Source/prog";
    data.setEBOV(true);
    EXPECT_EQ(data.connection(), &ws.cnnX());
}

TEST_F(KeyContextTest, EinfmdbOpensTheNamedDatabaseOfTheDatabaseFolder)
{
    clsDATEN data;
    bool found = false;
    // The name is given without its ending: VALREG becomes VALREG.mdb in the database folder. The
    // first argument is an output that reports success.
    data.setEINFMDB(found, "VALREG");
    ASSERT_TRUE(found);
    EXPECT_EQ(data.EINFMDB(), "VALREG");
    ASSERT_NE(data.connection(), nullptr);
    EXPECT_EQ(data.connection()->path(), ws.files().databaseFolder() + "/VALREG.mdb");

    data.setETABELLE("E0");
    EXPECT_TRUE(data.DVTT("PROJ", "P1"));
    // Reads the value back with a separate query on the same connection, so the check does not
    // depend on clsDATEN's own reading.
    platform::Recordset written("SELECT [PROJ] FROM [E0]", *data.connection());
    ASSERT_FALSE(written.eof());
    EXPECT_EQ(written.Fields(0).value(), platform::Value::fromText("P1"));
}

TEST_F(KeyContextTest, EinfmdbInADevelopmentRunLooksInTheProjectFolder)
{
    ws.files().programFolderPath = ws.files().root() + "/source";
    // The copy puts a valid database into the project folder, so the open succeeds there and the
    // path shows which folder was searched.
    QFile::copy(ws.files().databaseFolder() + "/VALREG.mdb", ws.files().projectFolder() + "/INFO.mdb");
    clsDATEN data;
    bool found = false;
    data.setEINFMDB(found, "INFO");
    ASSERT_TRUE(found);
    EXPECT_EQ(data.connection()->path(), ws.files().projectFolder() + "/INFO.mdb");
}

TEST_F(KeyContextTest, EinfmdbForAMissingDatabaseKeepsTheWorkingCopy)
{
    clsDATEN data;
    // Starting from true proves that the setter itself writes false. The requested name is stored
    // even though the connection stays the same.
    bool found = true;
    data.setEINFMDB(found, "NOWHERE");
    EXPECT_FALSE(found);
    EXPECT_EQ(data.EINFMDB(), "NOWHERE");
    EXPECT_EQ(data.connection(), &ws.cnnX());
    EXPECT_TRUE(data.DVTT("KEN", "A1"));
}

TEST_F(KeyContextTest, EinfmdbThatFailsToOpenReportsAndLeavesNoConnection)
{
    // The file exists but holds no database, so this reaches the failing open and not the
    // missing-database case above.
    QFile broken(ws.files().databaseFolder() + "/BROKEN.mdb");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no database");
    broken.close();

    for (const Answer answer : {Answer::OK, Answer::Cancel}) {
        clsDATEN data;
        const QString path = ws.files().databaseFolder() + "/BROKEN.mdb";
        QString reason;
        // Opens the same file directly to learn the engine's own message, which the expected box
        // has to contain word for word.
        try {
            platform::Connection probe;
            probe.Open(path);
        } catch (const platform::RuntimeError& e) {
            reason = e.text();
        }
        expectBox(platform::ErrorTrap::boxText("VB-Error: ", platform::err::OpenFailed, reason),
                  "Datenzugriff - Datenbank BROKEN", Buttons::OKCancel, answer);
        bool found = true;
        data.setEINFMDB(found, "BROKEN");
        EXPECT_FALSE(found) << "a failed open is never reported as success";
        EXPECT_EQ(data.connection(), nullptr);

        // With no connection left, DVTT shows its own box and returns false instead of falling
        // back to the working copy. The query after the loop confirms that E1 stayed empty.
        expectBox("Wert x kann nicht in die Spalte KEN der Tabelle E1 gespeichert werden!", "Datenfehler",
                  Buttons::OKOnly);
        EXPECT_FALSE(data.DVTT("KEN", "x")) << "nothing is written into the previous database";
    }
    EXPECT_TRUE(rows("SELECT [KEN] FROM [E1]").isEmpty());
}

TEST_F(KeyContextTest, DtOpensTheSelectionOnItsFirstRow)
{
    exec("INSERT INTO [G0] ([ID],[IDOBJEKT],[XMIN]) VALUES (5,12,2),(5,11,1),(6,11,3)");
    clsDATEN data;
    data.setETABELLE("G0");
    data.setESPIDW(5);
    // Id 5 leaves two rows and IDOBJEKT 11 one of them, with XMIN 1. The source text keeps its
    // question marks because the values are bound separately. A refused query, tried last, reaches
    // the caller as an exception and not as a box.
    const auto selection = data.DT("XMIN", "IDOBJEKT", 11);
    EXPECT_EQ(selection->Source(),
              "SELECT [XMIN],[ID],[IDOBJEKT] FROM [G0] WHERE [ID] = ? AND [IDOBJEKT]=? ORDER BY [IDOBJEKT]");
    ASSERT_EQ(selection->RecordCount(), 1);
    EXPECT_EQ(selection->Fields(0).value(), platform::Value::fromSingle(1));
    EXPECT_THROW(data.DT("NOSUCH"), platform::RuntimeError);
}

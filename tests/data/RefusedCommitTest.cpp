/*
 * Refuses the commit under four kinds of write by clsDATEN and checks that the caller is told and
 * the tables stay as they were. SetUp stores one row in E1 and two in E2, fills the grid and then
 * installs a SQLite commit hook. The test runs a table of transfers against that state, and
 * TearDown takes the hook out again. Since no transfer is stored, the cases need no reset between
 * them.
 */
#include "DataFixture.h"

#include "platform/FlexGrid.h"

#include <functional>
#include <sqlite3.h>

using platform::Answer;
using platform::Buttons;

namespace {

// A working copy whose every commit the engine turns into a rollback, as when the disk is full
// or another program holds the file: the rows a transfer wrote are gone when it returns.
class RefusedCommit : public DataFixture {
protected:
    void SetUp() override
    {
        exec("INSERT INTO [E1] ([ID],[KEN],[AKT],[D]) VALUES (5,'A1',1,300)");
        exec("INSERT INTO [E2] ([ID],[I1],[Q]) VALUES (5,0,10),(5,1,20)");
        grid.setCols(2);
        grid.setRows(4);
        for (int r = 1; r < 4; ++r)
            grid.setTextMatrix(r, 1, QString::number(r));
        // A non-zero result makes SQLite turn the COMMIT into a ROLLBACK. The hook goes in last,
        // because the rows inserted above would otherwise be rolled back too.
        sqlite3_commit_hook(
            ws.cnnX().handle(), [](void*) { return 1; }, nullptr);
    }
    void TearDown() override
    {
        sqlite3_commit_hook(ws.cnnX().handle(), nullptr, nullptr);
        DataFixture::TearDown();
    }

    static QString refusal(const QString& prefix)
    {
        return platform::ErrorTrap::boxText(prefix, platform::err::SqlRejected, "constraint failed");
    }

    platform::FlexGrid grid;
};

} // namespace

TEST_F(RefusedCommit, IsReportedAsAFailureAndNothingIsStored)
{
    struct Case {
        const char* name;
        std::function<bool(clsDATEN&, platform::FlexGrid&)> transfer;
        QString box;
        Buttons buttons;
    };
    const QString gridPrefix = "Werte der Spalte Q der Tabelle E2 können nicht in die Spalte 1\n"
                               "der FlexGrid-Tabelle 0 geschrieben werden!\nVB-Error: ";
    const Case cases[] = {
        {"single value", [](clsDATEN& d, platform::FlexGrid&) { return d.DVTS("D", 450.0f); },
         "Wert 450 kann nicht in die Spalte D der Tabelle E1 gespeichert werden!", Buttons::OKOnly},
        {"array",
         [](clsDATEN& d, platform::FlexGrid&) {
             d.setETABELLE("E2");
             return d.DVTSF("Q", {1, 2, 3}, "I1");
         },
         "Werte können nicht in Spalte Q der Tabelle E2 gespeichert werden!", Buttons::OKOnly},
        {"grid column",
         [](clsDATEN& d, platform::FlexGrid& g) {
             d.setETABELLE("E2");
             return d.DFTF("Q", g, "1", "I1");
         },
         refusal(gridPrefix), Buttons::OKCancel},
        {"deletion",
         [](clsDATEN& d, platform::FlexGrid&) {
             d.setETABELLE("E2");
             return d.LOESCHEN();
         },
         refusal("VB-Error: "), Buttons::OKCancel},
    };
    for (const Case& c : cases) {
        // A new object for each case, because setETABELLE changes the table for later calls; the
        // first case relies on the default table E1.
        clsDATEN data;
        expectBox(c.box, "Datenfehler", c.buttons);
        EXPECT_FALSE(c.transfer(data, grid)) << c.name;
        EXPECT_TRUE(dialogs.allAnswered()) << c.name;
        EXPECT_EQ(rows("SELECT [ID],[D] FROM [E1]"), QStringList{"5|300"}) << c.name;
        // The array 1, 2, 3 and the grid texts 1 to 3 differ from the stored 10 and 20, so a write
        // that survived the refused commit would show here.
        EXPECT_EQ(rows("SELECT [I1],[Q] FROM [E2] ORDER BY [I1]"), (QStringList{"0|10", "1|20"})) << c.name;
    }
}

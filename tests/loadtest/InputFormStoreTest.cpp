/*
 * Checks that OK(id) writes the form to E1, with one row per record, and to E2, with one row per
 * reading, and that OEFFNEN(id) brings a record back into the boxes and the grid. Records come
 * from the keyboard helpers or from insertTestRecord(), and results are compared as rows of text
 * with "|" between the fields. Where a message is due, dialogs.expectMessage() has to come before
 * OK(), because the message is shown and answered during that call. Refused stores are judged by
 * the false result and, in most of these tests, by everyRow().
 */
#include "InputFormFixture.h"

#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/TestRecords.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using platform::Answer;
using platform::Buttons;

namespace {

class InputFormStore : public InputFormFixture {
protected:
    QStringList e1Row(int id) { return queryRows(ws.cnnX(), QStringLiteral("SELECT * FROM E1 WHERE ID=%1").arg(id)); }
    QStringList e2Rows(int id)
    {
        // Sorted by the reading's number I1, since SQL promises no order without it and the tests
        // compare whole lists.
        return queryRows(
            ws.cnnX(),
            QStringLiteral("SELECT I1, DATUM, UHRZEIT, Q, DET, S1, S2, S3 FROM E2 WHERE ID=%1 ORDER BY I1").arg(id));
    }
    // Both tables in a fixed order, so two snapshots can be compared directly; an empty list means
    // that neither table has a row.
    QStringList everyRow()
    {
        return queryRows(ws.cnnX(), "SELECT * FROM E1 ORDER BY ID")
            + queryRows(ws.cnnX(), "SELECT * FROM E2 ORDER BY ID, I1");
    }

    // Gives one string per column with the data rows joined by ";", so the minutes of the typed
    // test read "0;0,50;1,50".
    QStringList gridTexts() const
    {
        QStringList texts;
        for (int c = 0; c < grid().Cols(); ++c)
            texts << columnTexts(c).join(u';');
        return texts;
    }

    QStringList boxTexts() const
    {
        return {form->txtKEN().text(),   form->txtKOM().text(),   form->cboD().currentText(), form->txtQV().text(),
                form->txtUF().text(),    form->txtA1A2().text(),  form->txtUAB().text(),      form->txtQEV11().text(),
                form->txtQEV12().text(), form->txtQEV21().text(), form->txtQEV22().text()};
    }

    void typeThreeGaugeTest()
    {
        typeIdentifier("P 17");
        pressed(Qt::Key_Tab);
        typed("Feld 3");
        // The numbers are typed with the keypad's decimal key, which the form turns into its own
        // decimal mark: 0.01 shows as 0,01.
        typeInto(form->cboD(), "600");
        typeInto(form->txtQV(), "0.01");
        chooseGauges(3);
        typeInto(form->txtUAB(), "450");
        typeInto(form->txtQEV11(), "0.08");
        typeInto(form->txtQEV12(), "0.16");
        typeInto(form->txtQEV21(), "0.08");
        typeInto(form->txtQEV22(), "0.16");
        // The later readings leave the date empty, and the second also the load, to make the form
        // carry them on from the reading above.
        typeReadings({{"12.03.03", "10:00:00", "0.01", {"1000", "2000", "3000"}},
                      {"", "10:00:30", "", {"1000.5", "2001", "3001.25"}},
                      {"", "10:02:00", "0.08", {"1010", "2010", "3010"}}});
    }
};

TEST_F(InputFormStore, ATestTypedByKeyboardIsStoredInRunningOrderAndOpensAsTyped)
{
    typeThreeGaugeTest();
    const QStringList typedBoxes = boxTexts();
    const QStringList typedGrid = gridTexts();
    EXPECT_EQ(typedBoxes,
              QStringList({"P 17", "Feld 3", "600", "0,01", "100", "", "450", "0,08", "0,16", "0,08", "0,16"}));
    // Nobody typed this column. Here each value is the time since the reading above: 10:00:30 less
    // 10:00:00 is 0.5 minutes, and 10:02:00 less 10:00:30 is 1.5.
    EXPECT_EQ(columnTexts(4), QStringList({"0", "0,50", "1,50"}));

    ASSERT_TRUE(form->OK(7));
    // The empty txtA1A2 is stored as NULL, not as zero or an empty text.
    EXPECT_EQ(e1Row(7), QStringList({"7|P 17|Feld 3|Wahr|600|Falsch|NULL|450|0,01|0,08|0,16|0,08|0,16|100"}));
    // Reading 1 has the date and the load 0,01 that were typed only for reading 0. The numbers in
    // I1 start at 0.
    EXPECT_EQ(e2Rows(7),
              QStringList({"0|12.03.2003|10:00:00|0,01|0|1000|2000|3000",
                           "1|12.03.2003|10:00:30|0,01|0,5|1000,5|2001|3001,25",
                           "2|12.03.2003|10:02:00|0,08|1,5|1010|2010|3010"}));

    loadForm();
    // The new form is first filled differently, with another identifier and one gauge, so that
    // opening the record has to overwrite the text and widen the grid from six columns to eight.
    typeIdentifier("X");
    chooseGauges(1);
    form->OEFFNEN(7);
    EXPECT_EQ(boxTexts(), typedBoxes);
    EXPECT_TRUE(form->optM3().isChecked());
    EXPECT_EQ(grid().Cols(), 8);
    EXPECT_EQ(gridTexts(), typedGrid);
    EXPECT_TRUE(form->SSTab().isTabEnabled(1));
    EXPECT_TRUE(form->txtUAB().isEnabled());
    EXPECT_FALSE(form->txtA1A2().isEnabled());
}

TEST_F(InputFormStore, StoringOverARecordRewritesItInPlaceAndKeepsTheGaugesAOneGaugeFormHides)
{
    TestRecord stored;
    stored.id = 3;
    stored.ken = "ALT";
    // Each reading lists the load, the minutes and then the gauges.
    stored.readings = {{0.01f, 0, 100, 200, 300}, {0.01f, 1, 101, 201, 301}, {0.08f, 1, 110, 210, 310}};
    insertTestRecord(ws.cnnX(), stored);
    form->OEFFNEN(3);
    EXPECT_EQ(columnTexts(6), QStringList({"200,00", "201,00", "210,00"}));

    typeInto(form->txtKEN(), "NEU");
    chooseGauges(1);
    // Row 0 is the header, so row 2 is the reading with I1 = 1, and column 5 is its first gauge:
    // 101 becomes 105.
    enterCell(2, 5, "105");
    ASSERT_TRUE(form->OK(3));
    // The query has no WHERE, so a store that added a second row instead of rewriting record 3
    // would show up here.
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT ID, KEN, M1 FROM E1"), QStringList({"3|NEU|Wahr"}));
    // The one-gauge grid has no columns for S2 and S3, yet their stored values must survive; a
    // store that deleted the readings and wrote them anew from the grid alone would lose them.
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT I1, S1, S2, S3 FROM E2 ORDER BY I1"),
              QStringList({"0|100|200|300", "1|105|201|301", "2|110|210|310"}));
}

TEST_F(InputFormStore, ARefusedValueStoresNothingOfTheRecord)
{
    TestRecord stored;
    stored.id = 4;
    stored.ken = "P4";
    stored.oneGauge = true;
    stored.readings = {{0.01f, 0, 100}, {0.01f, 1, 101}};
    insertTestRecord(ws.cnnX(), stored);
    form->OEFFNEN(4);
    const QStringList before = everyRow();

    // The new identifier and the new reading are both acceptable, and only QV is refused. Neither
    // may reach the tables, so the record is stored as a whole or not at all.
    form->txtKEN().setFocus();
    pressed(Qt::Key_A, Qt::ControlModifier);
    typed("P5");
    enterCell(2, 5, "222");
    typeInto(form->txtQV(), "abc");
    dialogs.expectMessage("Wert abc kann nicht in die Spalte QV der Tabelle E1 gespeichert werden!", "Datenfehler",
                          Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(form->OK(4));
    EXPECT_EQ(everyRow(), before);
}

struct BlankIdentifierCase {
    std::string name;
    int16_t sprache;
    QString text;
    QString title;
};

void PrintTo(const BlankIdentifierCase& c, std::ostream* out) { *out << c.name; }

class BlankIdentifier : public InputFormStore, public ::testing::WithParamInterface<BlankIdentifierCase> { };

TEST_P(BlankIdentifier, StoresNothingAndSaysSo)
{
    ws.sprache = GetParam().sprache;
    loadForm();
    // Three blanks rather than an empty text: an identifier made of spaces counts as missing too.
    form->txtKEN().setText("   ");
    dialogs.expectMessage(GetParam().text, GetParam().title, Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(form->OK(1));
    EXPECT_EQ(everyRow(), QStringList());
    EXPECT_EQ(dialogs.shown().back().icon, platform::Icon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlankIdentifier,
                         ::testing::Values(BlankIdentifierCase{"German", 3, "Datensatzkennzeichnung fehlt!",
                                                               "Datenfehler"},
                                           BlankIdentifierCase{"English", 1, "File name is missing!", "Data error"}),
                         CaseName());

TEST_F(InputFormStore, AStoreThatCannotBeginShowsItsErrorBoxAndReportsFailure)
{
    typeIdentifier("P1");
    // With the connection closed the store fails at its start. The error must end in the box of
    // ErrorTrap and a false result, not in an exception that leaves OK().
    ws.cnnX().Close();
    dialogs.expectMessage(platform::ErrorTrap::boxText("VB-Fehler: ", platform::err::ObjectNotSet,
                                                       platform::errorText(platform::err::ObjectNotSet)),
                          "OK", Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(form->OK(1));
}

TEST_F(InputFormStore, TheTextOfAnOpenCellEditorIsStoredWithTheOthers)
{
    typeIdentifier("P1");
    chooseGauges(1);
    goToCell(1, 3);
    // No Enter follows, so the value is still in the editor and OK() has to commit it to the grid
    // before it reads the cells. The row has a load but no gauge at all, which the store accepts.
    keypadTyped("0.02");
    ASSERT_TRUE(cellEditorOpen());
    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT I1, Q FROM E2 WHERE ID=1"), QStringList({"0|0,02"}));
}

TEST_F(InputFormStore, ACellEditorWhoseTextIsRefusedStopsTheStore)
{
    typeIdentifier("P1");
    chooseGauges(1);
    goToCell(1, 1);
    typed("abc");
    dialogs.expectMessage("Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
                          "MSFlexGrid / Datumsspalte Datum", Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(form->OK(1));
    // The editor stays open with the refused text, so the operator can correct it; closing it
    // would lose the entry.
    EXPECT_TRUE(cellEditorOpen());
    EXPECT_EQ(everyRow(), QStringList());
}

TEST_F(InputFormStore, CommandKeysThatArriveWhileTheStoreRunsAreIgnored)
{
    typeIdentifier("P1");
    // The refused value is there to make OK() show a message, which gives the test a moment inside
    // the running store at which to send a key.
    form->txtQV().setText("abc");
    dialogs.expectMessage("Wert abc kann nicht in die Spalte QV der Tabelle E1 gespeichert werden!", "Datenfehler",
                          Buttons::OKOnly, Answer::OK);
    // The event loop lets pending keys through while a store runs.
    dialogs.setWhileMessageShown(
        [this](const platform::MessageRequest&) { QTest::keyClick(&form->txtKEN(), Qt::Key_S, Qt::ControlModifier); });
    EXPECT_FALSE(form->OK(1));
    // The hook is taken off before the second key, which must arrive with no store running.
    dialogs.setWhileMessageShown(nullptr);
    EXPECT_TRUE(ws.clickedPanels.empty());
    // The same key now gets through as panel 8. This shows that the key was ignored before because
    // of the store, not because the shortcut does nothing.
    QTest::keyClick(&form->txtKEN(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ws.clickedPanels, std::vector<int>({8}));
}

TEST_F(InputFormStore, OpeningARecordWithoutReadingsLeavesTheGridEmptyAndDisabled)
{
    TestRecord stored;
    stored.id = 2;
    stored.ken = "LEER";
    insertTestRecord(ws.cnnX(), stored);
    form->OEFFNEN(2);
    EXPECT_EQ(form->txtKEN().text(), "LEER");
    // The header and one empty data row remain; the grid is closed to input and painted in the
    // colour of its fixed cells.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_FALSE(grid().Enabled());
    EXPECT_EQ(grid().BackColor(), grid().BackColorFixed());
}

// A three-gauge test typed over a stored record of the same id; every reading has its three gauges
// but where a case takes some away.
struct PartlyReadCase {
    const char* name;
    // The index counts from 0 like the number in the message, and the list replaces all three
    // gauges of that reading, with an empty text for a gauge not read.
    std::vector<std::pair<int, QStringList>> gauges; // the reading and the gauges it gets instead
    QString number;                                  // the reading the message names
};

void PrintTo(const PartlyReadCase& c, std::ostream* out) { *out << c.name; }

class PartlyReadRow : public InputFormStore, public ::testing::WithParamInterface<PartlyReadCase> { };

TEST_P(PartlyReadRow, IsRefusedByItsNumberAndNothingIsStored)
{
    const PartlyReadCase& c = GetParam();
    TestRecord stored;
    stored.readings = {{0.01f, 0, 100, 200, 300}, {0.01f, 1, 101, 201, 301}};
    insertTestRecord(ws.cnnX(), stored);
    // Taken after the insert, so the comparison at the end shows that the old record is still
    // whole, not merely that nothing was added.
    const QStringList before = everyRow();

    std::vector<TypedReading> readings{{"12.03.03", "10:00:00", "0.01", {"1000", "2000", "3000"}},
                                       {"", "10:00:30", "", {"1000", "2000", "3000"}},
                                       {"", "10:02:00", "0.08", {"1010", "2010", "3010"}},
                                       {"", "10:03:00", "", {"1020", "2020", "3020"}}};
    // Changes the complete readings before anything is typed, so the gaps arise as an operator
    // leaves them, by passing over the cell.
    for (const auto& [reading, gauges] : c.gauges)
        readings[static_cast<std::size_t>(reading)].gauges = gauges;
    typeIdentifier("P1");
    chooseGauges(3);
    typeReadings(readings);
    dialogs.expectMessage("Bei Messung Nr. " + c.number + " sind nicht alle Meßuhren abgelesen.", "SONDRU",
                          Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(form->OK(1));
    // The expected message must really have been shown; a false result alone could have another
    // cause.
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().icon, platform::Icon::Exclamation);
    EXPECT_EQ(everyRow(), before);
}

// Four readings are typed, numbered 0 to 3. With gaps in readings 2 and 3 the message names the
// first, 2. A reading with all its gauges empty is no error, so in the last case reading 1 is
// passed over and 2 is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartlyReadRow,
    ::testing::Values(PartlyReadCase{"gauge_2_left_empty", {{3, {"1020", "", "3020"}}}, "3"},
                      PartlyReadCase{"zero_reading_with_gauge_3_only", {{0, {"", "", "3000"}}}, "0"},
                      PartlyReadCase{"the_first_of_two", {{2, {"1010", "2010", ""}}, {3, {"", "2020", ""}}}, "2"},
                      PartlyReadCase{
                          "after_a_row_without_reading", {{1, {"", "", ""}}, {2, {"", "2010", "3010"}}}, "2"}),
    CaseName());

} // namespace

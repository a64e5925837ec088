/*
 * Checks the dialog that exports a project's evaluated records into the information system, the
 * database VALREG.mdb. The fixture fills the fake project and VALREG, and a test may change both
 * before load() runs the dialog's Form_Load(). Tests then choose records in the two lists, script
 * the expected message boxes and click the button. The results are read back through the fixture's
 * own connection to VALREG, and some tests compare the project's rows before and after. The last
 * suite repeats the start with VALREG missing or unreadable.
 */
#include "ExchangeFixture.h"

#include "exchange/frmEXPINF.h"
#include "platform/Conversions.h"
#include "platform/DateText.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"

#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Value;

namespace {

const QString sondru = QStringLiteral("SONDRU");
const QString exportTitle = QStringLiteral("Export Informationssystem");
const QString selectionMissing = QStringLiteral("Auswahl eines Datensatzes des aktuellen Projektes fehlt !");
const QString newRecord = QStringLiteral("Neuen Datensatz anlegen ?");
const QString overwrite = QStringLiteral("Ausgewählten Datensatz überschreiben ?");

// Gives a day in the form the DATUM column is compared in, with two digits each for day, month and
// year.
QString dateText(const QDate& d)
{
    return platform::formatDate(platform::makeDateTime(d.year(), d.month(), d.day()), QStringLiteral("dd.mm.yy"));
}

// A row of the information system read by column name; Null reads as "Null".
QStringList row(platform::Connection& db, const QString& table, int32_t id, const QStringList& columns)
{
    // The columns {"EV1", "EV2"} become [EV1],[EV2] in the query. The recordset is not moved on,
    // so the values come from the one row it opens on, even where several rows share the id.
    QStringList values;
    platform::Recordset set(QStringLiteral("SELECT %1 FROM [%2] WHERE [ID]=%3")
                                .arg(QStringLiteral("[") + columns.join(QStringLiteral("],[")) + u']', table)
                                .arg(id),
                            db);
    for (int c = 0; c < set.FieldCount(); ++c) {
        const Value v = set.Fields(c).value();
        values << (v.isNull() ? QStringLiteral("Null") : platform::toText(v));
    }
    return values;
}

} // namespace

// The constructor fills the databases but does not load the dialog, so that each test can still
// add rows, change the language or replace the file before it calls load().
class InformationSystem : public ExchangeFixture {
protected:
    InformationSystem()
    {
        valreg.Open(workspace.files().databaseFolder() + QStringLiteral("/VALREG.mdb"));
        // The current project: the multiple evaluation, two evaluated records and one without results.
        current().Execute("INSERT INTO [E1] ([ID],[KEN],[KOM]) VALUES (0,'M','Mehrfachauswertung')");
        // Stored with id 2 before id 1, so a list in the order of storage would show P2 first. The
        // lists are expected by id: P1, P2, NORES, which is not the order of the names either.
        addFullRecord(current(), 2, "P2", "zweiter");
        addFullRecord(current(), 1, "P1", "erster");
        current().Execute("INSERT INTO [E1] ([ID],[KEN]) VALUES (3,'NORES')");
        // The information system: one record of this project (id 4), one of another (id 7).
        addInformation(4, "PR0001.01", "OLD", "alt", 11.5F, 22.5F);
        // Belongs to another project, so it must stay out of the list, yet its id counts when a
        // new one is given: with 7 as the highest, the next record gets 8.
        addInformation(7, "PR0099.01", "FOREIGN", "fremd", 1, 2);
    }

    // Writes one record as the export lays it out: a header row in E0, the identity in E1 and the
    // moduli in E6, joined by the same id. The statements name no columns, so the values must
    // stand in the order of the tables' columns.
    void addInformation(int id, const QString& project, const QString& KEN, const QString& KOM, float ev1, float ev2)
    {
        valreg.Execute(
            QStringLiteral("INSERT INTO [E0] VALUES (%1, 0, '%2', 'IG', 'Alt', '01.02.03')").arg(id).arg(project));
        valreg.Execute(QStringLiteral("INSERT INTO [E1] VALUES (%1, '%2', '%3')").arg(id).arg(KEN, KOM));
        // arg() writes a number with a decimal point whatever the locale, as SQL needs it. The
        // same value comes back through row() in the user's form: 11.5 goes in, "11,5" is read.
        valreg.Execute(QStringLiteral("INSERT INTO [E6] VALUES (%1, %2, %3)").arg(id).arg(ev1).arg(ev2));
    }

    // Loads the dialog, noting the day it opened.
    void load()
    {
        // Noted before the dialog loads, because the DATUM of an exported record is compared with
        // the day the dialog was opened.
        openedOn = QDate::currentDate();
        dialog.Form_Load();
    }

    void chooseProjectRecord(const QString& KEN) { selectRecords(dialog.lstPROJ(), {KEN}); }

    // Sends a real mouse click to the middle of the item instead of setting the selection, since a
    // second click on a chosen item has to clear it. The viewport is the widget that receives an
    // item view's mouse events.
    void clickInformationItem(int index)
    {
        QListWidget& list = dialog.lstINF();
        const QRect place = list.visualItemRect(list.item(index));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    }

    // The working copy's rows, to see that an export changes nothing in the project.
    TableRows projectRows()
    {
        // The rows are gathered in a fixed order of tables and ids, so two results can be compared
        // with ==. Ids 0 to 3 cover the records the constructor stores; rows with another id are
        // not seen.
        TableRows all;
        for (const QString table : {"E1", "E2", "A1", "A2", "G0"})
            for (int32_t id : {0, 1, 2, 3})
                for (auto& r : rowsWithoutId(current(), table, id))
                    all.push_back(r);
        return all;
    }

    // The tests' own connection to VALREG, used to prepare rows and to check what the dialog
    // wrote.
    platform::Connection valreg;
    frmEXPINF dialog{nullptr};
    QDate openedOn;
};

TEST_F(InformationSystem, ListsEveryProjectRecordAndThisProjectsInformationRecords)
{
    load();
    // The multiple evaluation's own record (id 0) is no test of the project.
    EXPECT_EQ(itemTexts(dialog.lstPROJ()), QStringList({"P1", "P2", "NORES"}));
    // FOREIGN is absent because its E0 row names the project PR0099.01.
    EXPECT_EQ(itemTexts(dialog.lstINF()), QStringList({"OLD"}));
    EXPECT_FALSE(workspace.progressShown);
    EXPECT_EQ(workspace.progress, 0);
    EXPECT_EQ(dialog.windowTitle(), exportTitle);
    EXPECT_EQ(dialog.fraPROJ().title(), QStringLiteral("Aktuelles Projekt"));
    EXPECT_EQ(dialog.fraINF().title(), QStringLiteral("Informations System"));
    EXPECT_EQ(dialog.lblAKTI3().text(), QStringLiteral("im Informationssystem"));
}

TEST_F(InformationSystem, AUsersRecordNamedMIsListedAndOneWithoutIdentifierIsNot)
{
    // The same identifier as the multiple evaluation's record, but with id 5: the id 0 decides
    // what is left out, not the name. An identifier of blanks alone, as in the next row, counts as
    // none.
    current().Execute("INSERT INTO [E1] ([ID],[KEN]) VALUES (5,'M')");
    current().Execute("INSERT INTO [E1] ([ID],[KEN]) VALUES (6,'  ')");
    load();
    EXPECT_EQ(itemTexts(dialog.lstPROJ()), QStringList({"P1", "P2", "NORES", "M"}));
}

TEST_F(InformationSystem, EnglishCaptions)
{
    // Must be set before load(), as the captions are checked right after it.
    workspace.sprache = 1;
    load();
    EXPECT_EQ(dialog.lblAKTP1().text(), QStringLiteral("Files"));
    EXPECT_EQ(dialog.lblAKTI1().text(), QStringLiteral("Files"));
    EXPECT_EQ(dialog.lblAKTP2().text(), QStringLiteral("from current project"));
    EXPECT_EQ(dialog.lblAKTI2().text(), QStringLiteral("from current project"));
    EXPECT_EQ(dialog.lblAKTI3().text(), QStringLiteral("in the information system"));
    EXPECT_EQ(dialog.cmdSCHLIESSEN().text(), QStringLiteral("Quit"));
    EXPECT_EQ(dialog.cmdUEBERNEHMEN().text(), QStringLiteral("Apply"));
    // The frames have titles in German but are expected without any in English.
    EXPECT_EQ(dialog.fraPROJ().title(), QString());
    EXPECT_EQ(dialog.fraINF().title(), QString());
}

TEST_F(InformationSystem, ANewRecordTakesTheIdentityTheModuliAndAHeader)
{
    // A row left behind in E6 alone: the new record goes above it.
    valreg.Execute("INSERT INTO [E6] VALUES (9, 5, 6)");
    const TableRows before = projectRows();
    load();
    // The box has to be scripted before the click, since the export asks its question while
    // click() is still running.
    chooseProjectRecord("P2");
    dialogs.expectMessage(newRecord, sondru, Buttons::YesNo, Answer::Yes);
    dialog.cmdUEBERNEHMEN().click();

    const QString day = dateText(openedOn);
    // The id is 10 because the highest id of all three tables counts: 9 from the lone E6 row, not
    // 7 from E0 and E1.
    EXPECT_EQ(row(valreg, "E0", 10, {"QART", "PROJ", "QUELLE", "BEARBEITER", "DATUM"}),
              QStringList({"0", "PR0001.01", "IG", "Erika Muster", day}));
    EXPECT_EQ(row(valreg, "E1", 10, {"KEN", "KOM"}), QStringList({"P2", "zweiter"}));
    // The first value differs by record, 42 for P2 and 41 for P1, so moduli taken from the wrong
    // record would show. The second is 90,25 for both.
    EXPECT_EQ(row(valreg, "E6", 10, {"EV1", "EV2"}), QStringList({"42", "90,25"}));
    EXPECT_EQ(itemTexts(dialog.lstINF()), QStringList({"OLD", "P2"}));
    // Nothing is chosen after the export, so another click on the button would ask for a new
    // record and not overwrite this one.
    EXPECT_TRUE(dialog.lstINF().selectedItems().isEmpty());
    EXPECT_FALSE(workspace.progressShown);
    EXPECT_EQ(projectRows(), before) << "the project is not changed";
}

TEST_F(InformationSystem, TheFirstRecordOfAnEmptyInformationSystemTakesIdOne)
{
    for (const char* table : {"E0", "E1", "E6"})
        valreg.Execute(QStringLiteral("DELETE FROM [%1]").arg(table));
    load();
    ASSERT_TRUE(itemTexts(dialog.lstINF()).isEmpty());
    // A record without results is exported without moduli.
    for (const QString KEN : {"NORES", "P1"}) {
        // Each pass starts with no project record chosen, so one record goes over per click and
        // the ids follow the loop: NORES gets 1, P1 gets 2.
        dialog.lstPROJ().clearSelection();
        chooseProjectRecord(KEN);
        dialogs.expectMessage(newRecord, sondru, Buttons::YesNo, Answer::Yes);
        dialog.cmdUEBERNEHMEN().click();
    }
    // Results that do not exist are expected as Null, not as 0, and so is the comment NORES lacks.
    EXPECT_EQ(row(valreg, "E6", 1, {"EV1", "EV2"}), QStringList({"Null", "Null"}));
    EXPECT_EQ(row(valreg, "E1", 1, {"KEN", "KOM"}), QStringList({"NORES", "Null"}));
    EXPECT_EQ(row(valreg, "E1", 2, {"KEN", "KOM"}), QStringList({"P1", "erster"}));
    EXPECT_EQ(itemTexts(dialog.lstINF()), QStringList({"NORES", "P1"}));
}

TEST_F(InformationSystem, AnOverwriteReplacesOnlyTheModuliOfTheChosenRecord)
{
    // A second moduli row of that record, however it came there, stays.
    valreg.Execute("INSERT INTO [E6] VALUES (4, 99, 98)");
    load();
    chooseProjectRecord("P1");
    clickInformationItem(0);
    dialogs.expectMessage(overwrite, sondru, Buttons::YesNo, Answer::Yes);
    dialog.cmdUEBERNEHMEN().click();

    EXPECT_EQ(rowsWithoutId(valreg, "E6", 4).size(), 2U);
    // The first of the two rows takes P1's moduli in place of 11,5 and 22,5. The second must still
    // hold 99 and 98.
    EXPECT_EQ(row(valreg, "E6", 4, {"EV1", "EV2"}).mid(0, 2), QStringList({"41", "90,25"}));
    EXPECT_EQ(rowsWithoutId(valreg, "E6", 4).at(1), (std::vector<Value>{Value::fromSingle(99), Value::fromSingle(98)}));
    // Identity and header stay as they were: the record is still OLD, with its old editor and
    // date, though its moduli now come from P1.
    EXPECT_EQ(row(valreg, "E1", 4, {"KEN", "KOM"}), QStringList({"OLD", "alt"}));
    EXPECT_EQ(row(valreg, "E0", 4, {"BEARBEITER", "DATUM"}), QStringList({"Alt", "01.02.03"}));
    EXPECT_EQ(itemTexts(dialog.lstINF()), QStringList({"OLD"}));
}

TEST_F(InformationSystem, MessagesBeforeTheExportWriteNothing)
{
    load();
    // Counts afresh at each call, so the number before the messages can be compared with the one
    // after them.
    const auto rowsOfE6 = [&] { return rowCount(valreg, "SELECT * FROM [E6]"); };
    const int e6 = rowsOfE6();
    // No project record chosen: the same message with and without an information record.
    dialogs.expectMessage(selectionMissing, sondru, Buttons::OKOnly, Answer::OK);
    dialog.cmdUEBERNEHMEN().click();
    clickInformationItem(0);
    dialogs.expectMessage(selectionMissing, sondru, Buttons::OKOnly, Answer::OK);
    dialog.cmdUEBERNEHMEN().click();

    // The information record clicked above is still chosen, so the question is now about
    // overwriting.
    chooseProjectRecord("P1");
    dialogs.expectMessage(overwrite, sondru, Buttons::YesNo, Answer::No);
    dialog.cmdUEBERNEHMEN().click();
    // A second click on the chosen information record clears the choice: a new record is asked for.
    clickInformationItem(0);
    EXPECT_TRUE(dialog.lstINF().selectedItems().isEmpty());
    dialogs.expectMessage(newRecord, sondru, Buttons::YesNo, Answer::No);
    dialog.cmdUEBERNEHMEN().click();
    // And a third click chooses it again.
    clickInformationItem(0);
    EXPECT_EQ(dialog.lstINF().selectedItems().size(), 1);

    EXPECT_EQ(rowsOfE6(), e6);
    // The count alone would miss an overwrite, which changes values but adds no row, so the old
    // moduli are checked too.
    EXPECT_EQ(row(valreg, "E6", 4, {"EV1", "EV2"}), QStringList({"11,5", "22,5"}));
}

// A key that moves the selection is a click on the item it moves to, so a click on that item
// clears the choice as a second click would.
TEST_F(InformationSystem, KeysChooseAnInformationRecordAsClicksDo)
{
    addInformation(5, "PR0001.01", "NEW", "neu", 1, 2);
    load();
    chooseProjectRecord("P1");
    QListWidget& list = dialog.lstINF();
    ASSERT_EQ(itemTexts(list), QStringList({"OLD", "NEW"}));
    // The row of the chosen item, or -1 when none is chosen.
    const auto selectedRow = [&] {
        return list.selectedItems().isEmpty() ? -1 : list.row(list.selectedItems().front());
    };

    // Down, Down, Up goes to row 0, to row 1 and back to row 0. The mouse click after it therefore
    // hits an item that is already chosen and clears it.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(&list, key);
    ASSERT_EQ(selectedRow(), 0);
    clickInformationItem(0);
    EXPECT_EQ(selectedRow(), -1);
    dialogs.expectMessage(newRecord, sondru, Buttons::YesNo, Answer::No);
    dialog.cmdUEBERNEHMEN().click();

    // With no item chosen the keys start again from the top.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 0);
    dialogs.expectMessage(overwrite, sondru, Buttons::YesNo, Answer::No);
    dialog.cmdUEBERNEHMEN().click();
    // Makes sure that both questions were really asked; a box that never came up would otherwise
    // go unnoticed here.
    EXPECT_TRUE(dialogs.allAnswered());
}

// The data layer writes the record and reports the value it cannot store; the export stops there.
TEST_F(InformationSystem, ARefusedValueShowsTheDataLayersBoxAndLeavesNothingOfTheRecord)
{
    // The trigger is stored in the database file, so it also acts on rows the dialog inserts over
    // its own connection. P1's EV1 of 41 is above 40, so its E6 row is refused.
    valreg.Execute("CREATE TRIGGER refuse_moduli BEFORE INSERT ON [E6] WHEN NEW.[EV1] > 40 "
                   "BEGIN SELECT RAISE(ABORT, 'no moduli'); END");
    load();
    chooseProjectRecord("P1");
    // The boxes are scripted in the order they appear: first the question, then the error that the
    // refused value causes.
    dialogs.expectMessage(newRecord, sondru, Buttons::YesNo, Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Wert 41 kann nicht in die Spalte EV1 der Tabelle E6 gespeichert werden!"),
                          QStringLiteral("Datenfehler"), Buttons::OKOnly, Answer::OK);
    dialog.cmdUEBERNEHMEN().click();
    EXPECT_TRUE(dialogs.allAnswered());

    // 8 is the id the new record would have had, one above FOREIGN's 7. E0 and E1 are checked
    // along with E6, since a header or an identity without moduli must not remain either.
    for (const char* table : {"E0", "E1", "E6"})
        EXPECT_EQ(rowCount(valreg, QStringLiteral("SELECT * FROM [%1] WHERE [ID]=8").arg(table)), 0) << table;
    EXPECT_EQ(itemTexts(dialog.lstINF()), QStringList({"OLD"}));
    EXPECT_FALSE(workspace.progressShown);
}

struct UnusableCase {
    const char* name;
    bool present; // a file of that name that is no database, or none at all
};

// InformationSystem already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UnusableInformationSystem : public InformationSystem, public ::testing::WithParamInterface<UnusableCase> { };

TEST_P(UnusableInformationSystem, RefusesEveryExportAndLeavesTheProjectAlone)
{
    // Closed first, so that the fixture's connection no longer holds the file that is about to be
    // removed and replaced.
    valreg.Close();
    const QString file = workspace.files().databaseFolder() + QStringLiteral("/VALREG.mdb");
    ASSERT_TRUE(QFile::remove(file));
    if (GetParam().present) {
        QFile letter(file);
        ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
        letter.write("no database");
        letter.close();
        // The expected text comes from opening the same broken file here, so it follows whatever
        // the data layer reports. This box is scripted before the "nicht installiert" one because
        // it appears first; a missing file gives the second box alone.
        dialogs.expectMessage(errorBox([&] { platform::Connection().Open(file); }),
                              QStringLiteral("Datenzugriff - Datenbank VALREG"), Buttons::OKCancel, Answer::OK);
    }
    const TableRows before = projectRows();
    dialogs.expectMessage(QStringLiteral("Informationssystem VALREG ist nicht installiert!"), sondru, Buttons::OKOnly,
                          Answer::OK);
    load();
    EXPECT_TRUE(itemTexts(dialog.lstPROJ()).isEmpty());
    EXPECT_TRUE(itemTexts(dialog.lstINF()).isEmpty());
    // Both lists are empty, so no project record can be chosen and the button ends at the message
    // about the missing selection.
    dialogs.expectMessage(selectionMissing, sondru, Buttons::OKOnly, Answer::OK);
    dialog.cmdUEBERNEHMEN().click();
    EXPECT_EQ(projectRows(), before);
    // The bar stays until the dialog closes.
    EXPECT_TRUE(workspace.progressShown);
    dialog.cmdSCHLIESSEN().click();
    EXPECT_FALSE(workspace.progressShown);
}

INSTANTIATE_TEST_SUITE_P(, UnusableInformationSystem,
                         ::testing::Values(UnusableCase{"missing", false}, UnusableCase{"no database", true}),
                         CaseName());

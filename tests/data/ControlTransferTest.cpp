/*
 * Checks how clsDATEN moves a single value between a column of one record and a Qt widget. The DFT
 * methods read a widget property and store it; the DTF methods read the first matching row and set
 * the property, except DTFMM, which takes all rows. The tests prepare the row by SQL and the
 * widget by Qt calls, then look at the other side. Two failure paths are kept apart: a database
 * failure shows a scripted box and returns false, while a property the widget cannot give or take
 * throws RuntimeError.
 */
#include "DataFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using platform::Answer;
using platform::Buttons;
using platform::Value;

namespace {

class ControlTransfer : public DataFixture {
protected:
    void SetUp() override { exec("INSERT INTO [E1] ([ID],[KEN],[AKT]) VALUES (5,'A1',1)"); }

    QString stored(const QString& column) { return rows("SELECT [" + column + "] FROM [E1] WHERE [ID]=5").join(u';'); }
};

} // namespace

TEST_F(ControlTransfer, WritersStoreTheirPropertyAndTwinsAgree)
{
    QLineEdit text;
    text.setText("Kies");
    QCheckBox check("Haken");
    check.setTristate(true);
    check.setCheckState(Qt::PartiallyChecked);
    QRadioButton option("Option");
    option.setChecked(true);
    QLabel label("Beschriftung");
    // DFTLI reads this dynamic property; a label without it makes the call throw, as a later test
    // shows.
    label.setProperty("Index", 3);
    QListWidget list;
    list.addItems({"eins", "zwei"});
    list.setCurrentRow(1);
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"300", "600"});
    combo.setCurrentIndex(1);

    struct Case {
        const char* name;
        std::function<bool(clsDATEN&, const QString&)> write;
        QString column;
        QString value;
    };
    // Each entry binds one writer to its widget and to a column that suits the value: captions go
    // to KOM, numbers to UAB, flags to M1, combo texts to D. The lambdas capture the widgets by
    // reference, so these must outlive the loop. Indexes count from 0, so the second list item is
    // stored as 1.
    const Case cases[] = {
        {"DFTT", [&](clsDATEN& d, const QString& c) { return d.DFTT(c, text); }, "KOM", "Kies"},
        {"DFTTT", [&](clsDATEN& d, const QString& c) { return d.DFTTT(c, text); }, "KOM", "Kies"},
        {"DFTC grayed", [&](clsDATEN& d, const QString& c) { return d.DFTC(c, check); }, "UAB", "2"},
        {"DFTCV", [&](clsDATEN& d, const QString& c) { return d.DFTCV(c, check); }, "UAB", "2"},
        {"DFTCC", [&](clsDATEN& d, const QString& c) { return d.DFTCC(c, check); }, "KOM", "Haken"},
        {"DFTO", [&](clsDATEN& d, const QString& c) { return d.DFTO(c, option); }, "M1", "Wahr"},
        {"DFTOV", [&](clsDATEN& d, const QString& c) { return d.DFTOV(c, option); }, "M1", "Wahr"},
        {"DFTOC", [&](clsDATEN& d, const QString& c) { return d.DFTOC(c, option); }, "KOM", "Option"},
        {"DFTL", [&](clsDATEN& d, const QString& c) { return d.DFTL(c, label); }, "KOM", "Beschriftung"},
        {"DFTLC", [&](clsDATEN& d, const QString& c) { return d.DFTLC(c, label); }, "KOM", "Beschriftung"},
        {"DFTLI", [&](clsDATEN& d, const QString& c) { return d.DFTLI(c, label); }, "UAB", "3"},
        {"DFTI", [&](clsDATEN& d, const QString& c) { return d.DFTI(c, list); }, "KOM", "zwei"},
        {"DFTIS", [&](clsDATEN& d, const QString& c) { return d.DFTIS(c, list); }, "KOM", "zwei"},
        {"DFTIL", [&](clsDATEN& d, const QString& c) { return d.DFTIL(c, list); }, "UAB", "1"},
        {"DFTM", [&](clsDATEN& d, const QString& c) { return d.DFTM(c, combo); }, "D", "600"},
        {"DFTMT", [&](clsDATEN& d, const QString& c) { return d.DFTMT(c, combo); }, "D", "600"},
        {"DFTML", [&](clsDATEN& d, const QString& c) { return d.DFTML(c, combo); }, "UAB", "1"},
        {"DFTMS", [&](clsDATEN& d, const QString& c) { return d.DFTMS(c, combo); }, "D", "600"},
    };
    for (const Case& c : cases) {
        // Clearing the four columns keeps a value left by the previous writer from passing as the
        // result of this one, since twins store the same value.
        exec("UPDATE [E1] SET [KOM]=NULL,[UAB]=NULL,[M1]=NULL,[D]=NULL");
        clsDATEN data;
        EXPECT_TRUE(c.write(data, c.column)) << c.name;
        EXPECT_EQ(stored(c.column), c.value) << c.name;
    }
}

TEST_F(ControlTransfer, NothingSelectedAndEmptyTexts)
{
    QLineEdit empty;
    QListWidget list;
    list.addItems({"eins"});
    list.setCurrentRow(-1);
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"300", "600"});
    // An editable combo box can show a text while no item is current, so index -1 and the text 750
    // hold at the same time.
    combo.setCurrentIndex(-1);
    combo.setEditText("750");

    clsDATEN data;
    // With the old text alt in place, a stored Null proves that a write took place.
    exec("UPDATE [E1] SET [KOM]='alt'");
    EXPECT_TRUE(data.DFTT("KOM", empty));
    EXPECT_EQ(stored("KOM"), "NULL") << "an empty text box stores Null";

    EXPECT_TRUE(data.DFTM("D", combo));
    EXPECT_EQ(stored("D"), "750") << "a typed text that is no item";
    EXPECT_TRUE(data.DFTML("UAB", combo));
    EXPECT_EQ(stored("UAB"), "-1");
    // DFTMS stores the current item, not the typed text; with index -1 there is none, so the 750
    // stored above turns into Null.
    EXPECT_TRUE(data.DFTMS("D", combo));
    EXPECT_EQ(stored("D"), "NULL");

    EXPECT_TRUE(data.DFTIL("UAB", list));
    EXPECT_EQ(stored("UAB"), "-1");
    exec("UPDATE [E1] SET [KOM]='alt'");
    EXPECT_TRUE(data.DFTI("KOM", list));
    EXPECT_EQ(stored("KOM"), "NULL");
}

TEST_F(ControlTransfer, AFailedWriteShowsTheValueAndReadingTheControlFailsToTheCaller)
{
    QComboBox combo;
    combo.addItems({"300"});
    combo.setCurrentIndex(-1);
    clsDATEN data;
    // No item is current, so the value in the message is empty and two blanks stand between Wert
    // and kann.
    expectBox("Wert  kann nicht in die Spalte NOSUCH der Tabelle E1 gespeichert werden!", "Datenfehler",
              Buttons::OKOnly);
    EXPECT_FALSE(data.DFTMS("NOSUCH", combo));

    QLineEdit text;
    text.setText("abc");
    expectBox("Wert abc kann nicht in die Spalte D der Tabelle E1 gespeichert werden!", "Datenfehler", Buttons::OKOnly);
    EXPECT_FALSE(data.DFTT("D", text));

    // The label has no Index property, so DFTLI fails while reading the widget, before anything is
    // written: no box is expected and UAB stays Null.
    QLabel single("kein Feld");
    EXPECT_THROW(data.DFTLI("UAB", single), platform::RuntimeError);
    EXPECT_EQ(stored("UAB"), "NULL");
}

TEST_F(ControlTransfer, ReadersSetTheirPropertyFromTheFirstRow)
{
    exec("UPDATE [E1] SET [KOM]='Kies',[UAB]=2,[D]=600,[M1]=1 WHERE [ID]=5");
    clsDATEN data;
    QLineEdit text;
    QCheckBox check;
    QRadioButton option;
    QLabel label;
    QListWidget list;
    // The calls on this list build on each other: DTFIL selects index 2 among three items, then
    // DTFI appends Kies as item 3.
    list.addItems({"a", "b", "c"});
    QComboBox combo;
    combo.setEditable(true);

    EXPECT_TRUE(data.DTFT("KOM", text));
    EXPECT_EQ(text.text(), "Kies");
    EXPECT_TRUE(data.DTFC("UAB", check));
    EXPECT_EQ(check.checkState(), Qt::PartiallyChecked) << "2 grays the check box";
    EXPECT_TRUE(data.DTFCC("KOM", check));
    EXPECT_EQ(check.text(), "Kies");
    EXPECT_TRUE(data.DTFO("M1", option));
    EXPECT_TRUE(option.isChecked());
    EXPECT_TRUE(data.DTFOC("KOM", option));
    EXPECT_EQ(option.text(), "Kies");
    EXPECT_TRUE(data.DTFL("D", label));
    EXPECT_EQ(label.text(), "600");
    EXPECT_TRUE(data.DTFIL("UAB", list));
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(data.DTFI("KOM", list));
    EXPECT_EQ(list.item(3)->text(), "Kies");
    // The combo box still has no items here; being editable, it takes 600 as plain text. DTFMS
    // then adds the item Kies, and Qt makes the first item of an empty combo box current, which
    // gives the index 0 checked at the end.
    EXPECT_TRUE(data.DTFM("D", combo));
    EXPECT_EQ(combo.currentText(), "600");
    EXPECT_TRUE(data.DTFMS("KOM", combo));
    EXPECT_EQ(combo.itemText(0), "Kies");
    QComboBox diameters;
    diameters.addItems({"300", "600", "762"});
    EXPECT_TRUE(data.DTFML("UAB", diameters));
    EXPECT_EQ(diameters.currentIndex(), 2);
    EXPECT_THROW(data.DTFML("UAB", combo), platform::RuntimeError) << "one item: index 2 is refused";
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(ControlTransfer, AnEmptySelectionGivesEachPropertysEmptyValue)
{
    clsDATEN data;
    data.setESPIDW(99);
    QLineEdit text("x");
    QCheckBox check("x");
    check.setChecked(true);
    QRadioButton first("x"), second("y");
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so DTFO must do
    // more than that call to switch first off.
    QButtonGroup group;
    group.addButton(&first);
    group.addButton(&second);
    first.setChecked(true);
    QLabel label("x");
    QListWidget list;
    list.addItems({"a", "b"});
    list.setCurrentRow(1);
    QListWidget emptyList;
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("x");
    QComboBox dropDown;
    // The empty entry in the middle gives DTFMT an item equal to the empty value, so the index
    // moves from 2 to 1.
    dropDown.addItems({"300", "", "600"});
    dropDown.setCurrentIndex(2);
    QComboBox items;
    items.addItems({"a", "b"});
    items.setCurrentIndex(1);

    EXPECT_TRUE(data.DTFT("KOM", text));
    EXPECT_TRUE(data.DTFC("UAB", check));
    EXPECT_TRUE(data.DTFO("M1", first));
    EXPECT_TRUE(data.DTFL("KOM", label));
    EXPECT_TRUE(data.DTFIL("UAB", list));
    // This has to run before DTFIS fills the same list: it shows that selecting in a list without
    // items still succeeds.
    EXPECT_TRUE(data.DTFIL("UAB", emptyList));
    EXPECT_TRUE(data.DTFM("KOM", combo));
    EXPECT_TRUE(data.DTFMT("KOM", dropDown));
    EXPECT_TRUE(data.DTFIS("KOM", emptyList));
    // DTFML moves the selection to index 0 before DTFMS appends an empty item at index 2, so the
    // count ends at 3 and the selection stays at 0.
    EXPECT_TRUE(data.DTFML("UAB", items));
    EXPECT_TRUE(data.DTFMS("KOM", items));
    EXPECT_TRUE(data.DTFCC("KOM", check));
    EXPECT_TRUE(data.DTFOC("KOM", second));
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(check.checkState(), Qt::Unchecked);
    EXPECT_FALSE(first.isChecked()) << "switched off even inside an exclusive group";
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(emptyList.count(), 1) << "DTFIS added an empty item";
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(dropDown.currentIndex(), 1) << "the first empty item";
    EXPECT_EQ(items.currentIndex(), 0);
    EXPECT_EQ(items.count(), 3) << "DTFMS added an empty item";
    EXPECT_EQ(items.itemText(2), "");
    EXPECT_EQ(check.text(), "");
    EXPECT_EQ(second.text(), "");
}

TEST_F(ControlTransfer, DtfmtSelectsAnEqualItemOfADropDownListOrSetsTheText)
{
    struct Case {
        const char* name;
        bool editable;
        QString stored;
        int index;
        QString text;
    };
    // The box holds 300, 600 and 762 and starts at index 0. In a drop-down list 600 moves the
    // index to 1, while 750 has no equal and changes nothing, yet the call succeeds. An editable
    // box shows 750 while its index stays 0.
    const Case cases[] = {
        {"an item equal to the value", false, "600", 1, "600"},
        {"no equal item leaves the list", false, "750", 0, "300"},
        {"an editable combo box takes the text", true, "750", 0, "750"},
    };
    for (const Case& c : cases) {
        exec("UPDATE [E1] SET [D]=" + c.stored);
        QComboBox combo;
        combo.setEditable(c.editable);
        combo.addItems({"300", "600", "762"});
        combo.setCurrentIndex(0);
        clsDATEN data;
        EXPECT_TRUE(data.DTFMT("D", combo)) << c.name;
        EXPECT_EQ(combo.currentIndex(), c.index) << c.name;
        EXPECT_EQ(combo.currentText(), c.text) << c.name;
    }
}

TEST_F(ControlTransfer, ValuesTheControlRefusesReachTheCallerAndReadFailuresShowTheBox)
{
    // 3 lies outside the check states 0 to 2, and 750 is no item of the drop-down list below.
    exec("UPDATE [E1] SET [UAB]=3,[D]=750");
    clsDATEN data;
    QCheckBox check;
    check.setChecked(true);
    EXPECT_THROW(data.DTFC("UAB", check), platform::RuntimeError);
    EXPECT_TRUE(check.isChecked());

    QComboBox dropDown;
    dropDown.addItems({"300", "600"});
    // DTFM throws where DTFMT leaves the list alone: a text without an equal item cannot be shown
    // in a combo box that is not editable.
    EXPECT_THROW(data.DTFM("D", dropDown), platform::RuntimeError);
    EXPECT_EQ(dropDown.currentIndex(), 0);

    QLineEdit text("bleibt");
    expectBox("Wert  kann nicht aus der Spalte NOSUCH der Tabelle E1 eingelesen werden!", "Datenfehler",
              Buttons::OKOnly);
    EXPECT_FALSE(data.DTFT("NOSUCH", text));
    EXPECT_EQ(text.text(), "bleibt");
}

TEST_F(ControlTransfer, DtfmmAppendsEveryNonNullValueInRowOrder)
{
    exec("INSERT INTO [A2] ([ID],[I1],[Q]) VALUES (5,3,1),(5,0,2),(5,1,NULL),(5,2,3)");
    clsDATEN data;
    data.setETABELLE("A2");
    QComboBox combo;
    combo.addItem("vorher");
    // Sorted by I1 the values are 2, Null, 3, 1. Null is skipped and the rest follow the item that
    // was already there.
    EXPECT_TRUE(data.DTFMM("Q", combo, "I1"));
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_EQ(items, (QStringList{"vorher", "2", "3", "1"}));

    // With no matching rows nothing is appended or cleared, so the count stays at 4.
    data.setESPIDW(99);
    EXPECT_TRUE(data.DTFMM("Q", combo, "I1"));
    EXPECT_EQ(combo.count(), 4);

    // Two steps report the bad column; the first box is answered OK, the second Cancel, which
    // makes the result false.
    expectBox("Werte der Spalte NOSUCH der Tabelle A2 eingelesen werden!", "Datenfehler", Buttons::OKCancel);
    expectBox("Werte der Spalte NOSUCH der Tabelle A2 eingelesen werden!", "Datenfehler", Buttons::OKCancel,
              Answer::Cancel);
    EXPECT_FALSE(data.DTFMM("NOSUCH", combo));
    EXPECT_EQ(combo.count(), 4);
}

// Each pair of readers takes the same column into two fresh widgets, and the second result is held
// against the first or against the stored text.
TEST_F(ControlTransfer, ReaderTwinsGiveTheSameResult)
{
    exec("UPDATE [E1] SET [KOM]='Kies',[UAB]=1,[M1]=1 WHERE [ID]=5");
    clsDATEN data;
    QCheckBox checkA, checkB;
    EXPECT_TRUE(data.DTFC("UAB", checkA));
    EXPECT_TRUE(data.DTFCV("UAB", checkB));
    EXPECT_EQ(checkA.checkState(), Qt::Checked);
    EXPECT_EQ(checkB.checkState(), checkA.checkState());

    QRadioButton optionA, optionB;
    EXPECT_TRUE(data.DTFO("M1", optionA));
    EXPECT_TRUE(data.DTFOV("M1", optionB));
    EXPECT_TRUE(optionA.isChecked());
    EXPECT_EQ(optionB.isChecked(), optionA.isChecked());

    QLabel labelA, labelB;
    EXPECT_TRUE(data.DTFL("KOM", labelA));
    EXPECT_TRUE(data.DTFLC("KOM", labelB));
    EXPECT_EQ(labelB.text(), labelA.text());

    QLineEdit textA, textB;
    EXPECT_TRUE(data.DTFT("KOM", textA));
    EXPECT_TRUE(data.DTFTT("KOM", textB));
    EXPECT_EQ(textB.text(), "Kies");

    QListWidget listA, listB;
    EXPECT_TRUE(data.DTFI("KOM", listA));
    EXPECT_TRUE(data.DTFIS("KOM", listB));
    // ASSERT ends the test here if the list is empty; item(0) would then be a null pointer,
    // dereferenced in the next check.
    ASSERT_EQ(listB.count(), 1);
    EXPECT_EQ(listB.item(0)->text(), listA.item(0)->text());
}

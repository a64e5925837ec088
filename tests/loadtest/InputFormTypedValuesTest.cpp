#include "InputFormFixture.h"

#include "data/DataMessages.h"
#include "loadtest/ReadingsGridLayout.h"
#include "platform/ErrorTexts.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/TestRecords.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using platform::Answer;
using platform::Buttons;

namespace {

using namespace loadtest::readingColumn;

const QString notANumber = QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!");

QString overflowBox()
{
    return platform::ErrorTrap::boxText(platform::vbErrorPrefix, platform::err::Overflow,
                                        platform::errorText(platform::err::Overflow));
}

// A one-gauge form whose zero reading has the load 0,01 and the reading 100, and a second row
// left empty for the value under test.
class TypedValues : public InputFormFixture {
protected:
    TypedValues()
    {
        typeIdentifier("P1");
        chooseGauges(1);
        form->SSTab().setCurrentIndex(1);
        QTest::mouseClick(&form->cmdH(0), Qt::LeftButton);
        enterCell(1, Load, "0.01");
        enterCell(1, Gauge1, "100");
    }

    // Types the text into the cell as it stands, a point as a point, and commits it with Enter.
    // The editor is opened by a digit taken back, so an empty text is typed too.
    void typeIntoCell(int row, int col, const QString& text)
    {
        goToCell(row, col);
        typed("0");
        pressed(Qt::Key_Backspace);
        typed(text);
        pressed(Qt::Key_Return);
    }

    QString titleOf(int col) const
    {
        return QStringLiteral("MSFlexGrid / Spalte ") + (col == Load ? "q{t,1}m" : "Meßuhr 1");
    }

    QStringList storedReadings() { return queryRows(ws.cnnX(), "SELECT I1, Q, S1 FROM E2 WHERE ID=1 ORDER BY I1"); }
};

struct ValueCase {
    std::string name;
    int col;
    QString text;
    QString box;       // what committing it shows: empty when it is taken
    QString completed; // the cell after the completion, when the text is taken
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

const std::vector<ValueCase> valueCases{
    {"load with a point", Load, "0.20", notANumber, ""},
    {"load of letters", Load, "abc", notANumber, ""},
    {"load with a point as in English", Load, "1.5", notANumber, ""},
    {"load beyond single precision", Load, "1e40", overflowBox(), ""},
    {"empty load", Load, "", "", "0,01"},
    {"negative load", Load, "-0,1", "", "-0,10"},
    {"reading with a point", Gauge1, "0.20", notANumber, ""},
    {"reading of letters", Gauge1, "abc", notANumber, ""},
    {"reading with a point as in English", Gauge1, "1.5", notANumber, ""},
    {"reading beyond single precision", Gauge1, "1e40", overflowBox(), ""},
    {"empty reading", Gauge1, "", "", ""},
    {"negative reading", Gauge1, "-0,1", "", "-0,10"},
};

class TypedValue : public TypedValues, public ::testing::WithParamInterface<ValueCase> { };

// A typed value is taken as typed or refused where it is typed: never replaced behind the user's
// back by the reading above.
TEST_P(TypedValue, IsTakenOrRefusedWithTheEditorOpen)
{
    const ValueCase& c = GetParam();
    if (c.box == overflowBox())
        dialogs.expectMessage(c.box, "MSFlexGrid / Einfügen", Buttons::OKCancel, Answer::OK);
    else if (!c.box.isEmpty())
        dialogs.expectMessage(c.box, titleOf(c.col), Buttons::OKOnly, Answer::OK);
    typeIntoCell(2, c.col, c.text);
    EXPECT_TRUE(dialogs.allAnswered());
    if (c.box.isEmpty()) {
        EXPECT_FALSE(cellEditorOpen());
        EXPECT_EQ(grid().TextMatrix(2, c.col), c.completed);
        return;
    }
    ASSERT_TRUE(cellEditorOpen());
    EXPECT_EQ(cellEditor().text(), c.text);
    // Corrected, it is taken as the user wrote it.
    pressed(Qt::Key_A, Qt::ControlModifier);
    typed("0,2");
    pressed(Qt::Key_Return);
    EXPECT_FALSE(cellEditorOpen());
    EXPECT_EQ(grid().TextMatrix(2, c.col), "0,20");
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedValue, ::testing::ValuesIn(valueCases), CaseName());

struct PasteCase {
    std::string name;
    QString text;
    QString shown;                             // the load and the reading after the completion
    QString stored;                            // the second reading's row as stored, or empty when the store refuses it
    int refusal = platform::err::TypeMismatch; // why the store refuses it
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class PastedValue : public TypedValues, public ::testing::WithParamInterface<PasteCase> { };

// A paste is not checked: what it brings stays in its cells, and a text that is no number meets
// the store's refusal instead of being replaced by the load above.
TEST_P(PastedValue, StaysAsPastedAndMeetsTheStore)
{
    const PasteCase& c = GetParam();
    QApplication::clipboard()->setText(c.text + "\t\t" + c.text + "\r\n");
    goToCell(2, Load);
    pressed(Qt::Key_Right, Qt::ShiftModifier);
    pressed(Qt::Key_Right, Qt::ShiftModifier);
    pressed(Qt::Key_V, Qt::ControlModifier);
    // A click on the grid completes the readings.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cellInViewport(1, Number).center());
    const QString load = c.text.isEmpty() ? QStringLiteral("0,01") : c.shown;
    EXPECT_EQ(columnTexts(Load), QStringList({"0,01", load}));
    EXPECT_EQ(columnTexts(Gauge1), QStringList({"100,00", c.shown}));

    if (c.stored.isEmpty()) {
        dialogs.expectMessage(platform::ErrorTrap::boxText(data::gridWriteFailedPrefix("Q", "E2", "3", 0), c.refusal,
                                                           platform::errorText(c.refusal)),
                              data::dataErrorTitle, Buttons::OKCancel, Answer::Cancel);
        EXPECT_FALSE(form->OK(1));
        EXPECT_TRUE(storedReadings().isEmpty());
    } else {
        ASSERT_TRUE(form->OK(1));
        EXPECT_EQ(storedReadings(), QStringList({"0|0,01|100", c.stored}));
    }
    EXPECT_TRUE(dialogs.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PastedValue,
    ::testing::Values(PasteCase{"point", "0.20", "0.20", ""}, PasteCase{"letters", "abc", "abc", ""},
                      PasteCase{"point as in English", "1.5", "1.5", ""},
                      PasteCase{"beyond single precision", "1e40", "10000000000000000000000000000000000000000,00", "",
                                platform::err::Overflow},
                      PasteCase{"empty", "", "", "1|0,01|NULL"}, PasteCase{"negative", "-0,1", "-0,10", "1|-0,1|-0,1"}),
    CaseName());

} // namespace

#include "GridForm.h"

#include "grid/RowFilterQuestions.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;

namespace {

const QString Title = "Zeilenfilter";
const QString BoxTitle = "MSFlexGrid / Zeilenfilter";
const QString BadFirstRow = "Ungültige Angabe für die Nummer der ersten Zeile!";
const QString BadLastRow = "Ungültige Angabe für die Nummer der letzten Zeile!";

// Twelve readings in a grid with a running index; column 1 keeps each row's first number.
class RowFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.layOut({1, 0});
        form.grid.setRows(13);
        form.engine.NUMMERIEREN();
        for (int r = 1; r < 13; ++r)
            form.grid.setTextMatrix(r, 1, QString::number(r));
    }

    QStringList column(int col)
    {
        QStringList texts;
        for (int r = 1; r < form.grid.Rows(); ++r)
            texts << form.grid.TextMatrix(r, col);
        return texts;
    }

    static QStringList numbered(int count)
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QString::number(i);
        return texts;
    }

    void filter(const QString& first, const QString& last, const QString& count)
    {
        ScriptedDialogs dialogs;
        dialogs.expectInput("Erste Zeile: ", Title, first)
            .expectInput("Letzte Zeile: ", Title, last)
            .expectInput("Reduzierte Zeilenanzahl: ", Title, count);
        form.engine.ZEILENFILTER();
        EXPECT_TRUE(dialogs.allAnswered());
    }

    GridForm form;
};

struct FilterCase {
    std::string name;
    QString first, last, count;
    QStringList kept; // the rows' first numbers, in order
};

void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class KeptRowsTest : public RowFilterTest, public ::testing::WithParamInterface<FilterCase> { };

const FilterCase filterCases[] = {
    {"FirstToTenthToFive", "1", "10", "5", {"2", "4", "6", "8", "10", "11", "12"}},
    {"ACountIsATargetNotAGuarantee", "1", "10", "4", {"2", "4", "6", "8", "10", "11", "12"}},
    {"StepThree", "1", "10", "3", {"3", "6", "9", "11", "12"}},
    {"MultiplesCountFromTheHeaderRow", "3", "11", "4", {"1", "2", "4", "6", "8", "10", "12"}},
    {"AHalfStepGoesToTheEvenNeighbour", "1", "11", "4", {"2", "4", "6", "8", "10", "12"}},
    {"AllProposalsKeepEveryRow", "1", "12", "12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    {"AStepBelowOneBecomesOne", "1", "10", "30", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    {"AStretchOfOneRow", "5", "5", "1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    {"RowNumbersAreRounded", "0,6", "10,4", "5", {"2", "4", "6", "8", "10", "11", "12"}},
};

} // namespace

TEST_P(KeptRowsTest, RowsOnTheStepStayAndTheRestAreRenumbered)
{
    const FilterCase& c = GetParam();
    filter(c.first, c.last, c.count);
    EXPECT_EQ(column(1), c.kept);
    EXPECT_EQ(column(0), numbered(int(c.kept.size())));
}

INSTANTIATE_TEST_SUITE_P(Stretches, KeptRowsTest, ::testing::ValuesIn(filterCases), CaseName());

namespace {

struct RefusalCase {
    std::string name;
    QStringList answers; // the input boxes answered before the refusal
    QString refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public RowFilterTest, public ::testing::WithParamInterface<RefusalCase> { };

const RefusalCase refusalCases[] = {
    {"LettersAsFirstRow", {"abc"}, BadFirstRow},       {"CancelledFirstRow", {""}, BadFirstRow},
    {"TheHeaderRowAsFirstRow", {"0"}, BadFirstRow},    {"LastRowBeyondTheGrid", {"1", "13"}, BadLastRow},
    {"LastRowBeforeTheFirst", {"5", "4"}, BadLastRow}, {"NoCount", {"1", "10", "x"}, BadLastRow},
    {"CountZero", {"1", "10", "0"}, BadLastRow},       {"NegativeCount", {"1", "10", "-3"}, BadLastRow},
    {"CountNotWhole", {"1", "10", "2,5"}, BadLastRow},
};

const QString prompts[] = {"Erste Zeile: ", "Letzte Zeile: ", "Reduzierte Zeilenanzahl: "};

} // namespace

TEST_P(RefusalTest, ARefusedAnswerIsSaidAndCancelLeavesTheGridAsItWas)
{
    const RefusalCase& c = GetParam();
    const QStringList before = column(1);
    ScriptedDialogs dialogs;
    for (int i = 0; i < c.answers.size(); ++i)
        dialogs.expectInput(prompts[i], Title, c.answers[i]);
    dialogs.expectMessage(c.refusal, BoxTitle, Buttons::OKCancel, Answer::Cancel);
    form.engine.ZEILENFILTER();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().back().icon, platform::Icon::Exclamation);
    EXPECT_EQ(column(1), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusalTest, ::testing::ValuesIn(refusalCases), CaseName());

TEST_F(RowFilterTest, OKAfterARefusalAsksForTheSameValueAgain)
{
    ScriptedDialogs dialogs;
    dialogs.expectInput("Erste Zeile: ", Title, "eins")
        .expectMessage(BadFirstRow, BoxTitle, Buttons::OKCancel, Answer::OK)
        .expectInput("Erste Zeile: ", Title, "1")
        .expectInput("Letzte Zeile: ", Title, "10")
        .expectInput("Reduzierte Zeilenanzahl: ", Title, "0")
        .expectMessage(BadLastRow, BoxTitle, Buttons::OKCancel, Answer::OK)
        .expectInput("Reduzierte Zeilenanzahl: ", Title, "3");
    form.engine.ZEILENFILTER();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(column(1), QStringList({"3", "6", "9", "11", "12"}));
}

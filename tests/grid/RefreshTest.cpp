#include "ExpectedBoxes.h"
#include "GridForm.h"

#include "platform/RuntimeError.h"
#include "support/LocaleScope.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;

namespace {

constexpr int IndexCol = 0;
constexpr int LoadCol = 3;
constexpr int ElapsedCol = 4;
constexpr int GaugeCol = 5;

// The readings layout: running number, date, clock time, load, elapsed time, gauge.
class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override { layOutReadings(-1); }

    void layOutReadings(int16_t rule)
    {
        form.layOut({1, 4, 5, 0, 6, 0});
        form.engine.setELFORMAT({"#0", "dd/mm/yy", "hh:mm:ss", "#0.00", "#0.00", "#0.00"});
        form.engine.setEDET(rule);
    }

    // Rows of (date, time, load, elapsed) below the header.
    void fill(const std::vector<std::array<QString, 4>>& readings)
    {
        form.grid.setRows(1 + static_cast<int>(readings.size()));
        for (size_t i = 0; i < readings.size(); ++i)
            for (int c = 0; c < 4; ++c)
                form.grid.setTextMatrix(static_cast<int>(i) + 1, c + 1, readings[i][c]);
    }

    QStringList column(int col)
    {
        QStringList texts;
        for (int r = 1; r < form.grid.Rows(); ++r)
            texts << form.grid.TextMatrix(r, col);
        return texts;
    }

    GridForm form;
};

} // namespace

TEST_F(RefreshTest, WithoutALevelOneColumnNothingIsNumbered)
{
    form.layOut({2, 3, 0});
    form.grid.setRows(3);
    form.grid.setTextMatrix(1, 0, "x");
    form.engine.NUMMERIEREN();
    EXPECT_EQ(form.grid.TextMatrix(1, 0), "x");
    EXPECT_EQ(form.grid.TextMatrix(2, 1), "");
}

TEST_F(RefreshTest, NumbersTheDataRowsOverOneTwoOrThreeLevels)
{
    struct Case {
        std::vector<int16_t> kinds;
        grid::IndexSetting starts;
        grid::IndexSetting maxima;
        int sizedRows; // the data rows the maxima make room for
        std::vector<QStringList> rows;
    };
    // Each grid gets one row more than the maxima size it for, so the deepest level wraps once.
    const std::vector<Case> cases{
        {{1, 0}, int16_t{1}, std::monostate{}, 1, {{"1"}, {"2"}}},
        {{1, 2, 0}, std::vector<int16_t>{1, 1}, int16_t{3}, 3, {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "1"}}},
        {{1, 2, 3, 0},
         std::vector<int16_t>{1, 1, 1},
         std::vector<int16_t>{2, 2},
         4,
         {{"1", "1", "1"}, {"1", "1", "2"}, {"1", "2", "1"}, {"1", "2", "2"}, {"2", "1", "1"}}},
    };
    for (const Case& c : cases) {
        form.layOut(c.kinds);
        form.engine.setELINDEXMIN(c.starts);
        form.engine.setELINDEXMAX(c.maxima);
        EXPECT_EQ(form.grid.Rows(), 1 + c.sizedRows) << c.kinds.size();
        form.grid.setRows(2 + c.sizedRows);
        form.engine.NUMMERIEREN();
        for (int level = 0; level < static_cast<int>(c.rows.front().size()); ++level) {
            QStringList expected;
            for (const QStringList& row : c.rows)
                expected << row[level];
            EXPECT_EQ(column(level), expected) << c.kinds.size() << " columns, level " << level + 1;
        }
    }
}

TEST_F(RefreshTest, ElapsedMinutesFromTheRowAbove)
{
    fill({{{"", "10:00:00", "0,1", ""}}, {{"", "10:00:30", "0,1", ""}}, {{"", "10:02:00", "0,1", ""}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(column(ElapsedCol), QStringList({"0", "0,50", "1,50"}));
    EXPECT_EQ(column(IndexCol), QStringList({"0", "1", "2"}));
}

TEST_F(RefreshTest, ElapsedMinutesFromTheFinalReadingOfThePrecedingStage)
{
    layOutReadings(LoadCol);
    fill({{{"", "10:00", "0,1", ""}},
          {{"", "10:01", "0,1", ""}},
          {{"", "10:02", "0,2", ""}},
          {{"", "10:03", "0,2", ""}},
          {{"", "10:05", "0,2", ""}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(column(ElapsedCol), QStringList({"0", "1,00", "1,00", "2,00", "4,00"}));
}

TEST_F(RefreshTest, ElapsedMinutesFromRowOne)
{
    layOutReadings(0);
    fill({{{"", "10:00:00", "", ""}}, {{"", "10:01:00", "", ""}}, {{"", "10:03:00", "", ""}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(column(ElapsedCol), QStringList({"0", "1,00", "3,00"}));
}

TEST_F(RefreshTest, DatesAndTimesAcrossMidnight)
{
    fill({{{"12.03.03", "23:50:00", "", ""}}, {{"13.03.03", "00:10:00", "", ""}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(column(ElapsedCol), QStringList({"0", "20,00"}));
}

TEST_F(RefreshTest, DaysWhenTheGridHasDatesOnly)
{
    form.layOut({1, 4, 6});
    form.engine.setELFORMAT({"#0", "dd/mm/yy", std::nullopt});
    form.grid.setRows(3);
    form.grid.setTextMatrix(1, 1, "10.03.03");
    form.grid.setTextMatrix(2, 1, "13.03.03");
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(form.grid.TextMatrix(2, 2), "3");
}

TEST_F(RefreshTest, WhichCellsKeepTheirText)
{
    fill({{{"", "", "", "5"}},
          {{"", "", "", "7"}},
          {{"12.03.03", "10:00:00", "", "8"}},
          {{"13.03.03", "", "", "9"}},
          {{"", "x", "", "6"}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(column(ElapsedCol), QStringList({"0", "7,00", "0,00", "9,00", "0,00"}))
        << "the first row is always 0; a row without date and time keeps its text; a day count is no minute value";
}

// A row whose gauge is not read is no moment of the test, wherever it stands and whatever
// clock it shows: the readings are measured as if it were not there, and it keeps its text.
TEST_F(RefreshTest, RowsWithoutAReadingAreNeitherMeasuredNorMeasuredFrom)
{
    struct Case {
        const char* name;
        int16_t rule;
        std::vector<std::array<QString, 5>> rows; // date, time, load, elapsed, gauge
        QStringList elapsed;
    };
    const std::vector<Case> cases{
        {"empty row above the zero reading",
         LoadCol,
         {{{"", "", "", "", ""}},
          {{"", "10:00:00", "0,01", "", "5"}},
          {{"", "10:02:00", "0,01", "", "6"}},
          {{"", "10:03:00", "0,08", "", "7"}},
          {{"", "10:04:00", "0,08", "", "8"}}},
         {"", "0", "2,00", "1,00", "2,00"}},
        {"row with a clock above the zero reading",
         LoadCol,
         {{{"12.03.03", "09:50:00", "0,01", "7", ""}},
          {{"12.03.03", "10:00:00", "0,01", "", "5"}},
          {{"12.03.03", "10:02:00", "0,01", "", "6"}}},
         {"7,00", "0", "2,00"}},
        {"completed row closing a stage",
         LoadCol,
         {{{"", "10:00:00", "0,01", "", "5"}},
          {{"", "10:02:00", "0,01", "", "6"}},
          {{"", "", "0,01", "3", ""}},
          {{"", "10:03:00", "0,08", "", "7"}},
          {{"", "10:04:00", "0,08", "", "8"}}},
         {"0", "2,00", "3,00", "1,00", "2,00"}},
        {"row with a clock at the end",
         LoadCol,
         {{{"", "10:00:00", "0,01", "", "5"}}, {{"", "10:02:00", "0,01", "", "6"}}, {{"", "10:05:00", "0,08", "", ""}}},
         {"0", "2,00", ""}},
        {"row between readings measured from the row above",
         -1,
         {{{"", "10:00:00", "", "", "5"}}, {{"", "10:01:00", "", "", ""}}, {{"", "10:03:00", "", "", "6"}}},
         {"0", "", "3,00"}},
    };
    form.engine.setReadingColumns({GaugeCol});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layOutReadings(c.rule);
        form.grid.setRows(1 + static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            for (int col = 0; col < 5; ++col)
                form.grid.setTextMatrix(static_cast<int>(i) + 1, col + 1, c.rows[i][col]);
        form.engine.AKTUALISIEREN();
        EXPECT_EQ(column(ElapsedCol), c.elapsed);
    }
}

TEST_F(RefreshTest, FormatsEveryFilledCellByItsColumn)
{
    fill({{{"1.2.2003", "9:05", "0,1", ""}}, {{"", "", "abc", ""}}});
    form.grid.setTextMatrix(1, 5, "12");
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(form.grid.TextMatrix(1, 1), "01.02.03");
    EXPECT_EQ(form.grid.TextMatrix(1, 2), "09:05:00");
    EXPECT_EQ(form.grid.TextMatrix(1, 3), "0,10");
    EXPECT_EQ(form.grid.TextMatrix(1, 5), "12,00");
    EXPECT_EQ(form.grid.TextMatrix(2, 3), "abc");
    EXPECT_EQ(form.grid.TextMatrix(2, 5), "");
}

TEST_F(RefreshTest, NumbersFollowTheUsersLocale)
{
    LocaleScope english(platform::UserLocale::english());
    fill({{{"", "10:00:00", "0.1", ""}}, {{"", "10:00:30", "0.1", ""}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(column(ElapsedCol), QStringList({"0", "0.50"}));
    EXPECT_EQ(form.grid.TextMatrix(1, LoadCol), "0.10");
}

TEST_F(RefreshTest, WithoutAFormatTheElapsedTimeIsThePlainNumber)
{
    form.engine.setELFORMAT({"#0", "dd/mm/yy", "hh:mm:ss", "#0.00", std::nullopt, "#0.00"});
    fill({{{"", "10:00:00", "", ""}}, {{"", "10:00:20", "", ""}}});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(form.grid.TextMatrix(2, ElapsedCol), "0,3333333");
}

TEST_F(RefreshTest, AnElapsedColumnWithoutAClockIsReportedOnce)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / Aktulisieren", Buttons::OKCancel,
                          Answer::OK);
    form.layOut({1, 0, 6});
    form.grid.setRows(4);
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(form.grid.TextMatrix(1, 2), "0");
    EXPECT_EQ(form.grid.TextMatrix(3, 0), "2");
}

TEST_F(RefreshTest, AnIndexOverflowGoesToTheCallersBox)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(errorBox(platform::err::Overflow), "MSFlexGrid / LINDEXMIN", Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox(platform::err::Overflow), "MSFlexGrid / Aktulisieren", Buttons::OKCancel, Answer::OK);
    fill({{{"", "", "0,1", ""}}, {{"", "", "0,2", ""}}});
    form.engine.setELINDEXMIN(int16_t{32767});
    form.engine.AKTUALISIEREN();
    EXPECT_EQ(form.grid.TextMatrix(1, IndexCol), "32767");
    EXPECT_EQ(form.grid.TextMatrix(2, LoadCol), "0,20") << "the refresh went on after OK";
}

TEST_F(RefreshTest, AnIndexReachingTheLargestValueOverflowsInTheRowThatHoldsIt)
{
    // The count goes on after each row is written, so the final row already fails at 32767.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(errorBox(platform::err::Overflow), "MSFlexGrid / LINDEXMIN", Buttons::OKCancel, Answer::OK);
    fill({{{"", "", "0,1", ""}}});
    form.engine.setELINDEXMIN(int16_t{32767});
    EXPECT_EQ(form.grid.TextMatrix(1, IndexCol), "32767");
}

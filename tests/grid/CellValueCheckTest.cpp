/*
 * Checks how a text typed into a grid cell is judged, and how a column's kind and limits decide
 * which judgement applies. The texts go through cellValueWarning, which answers nullopt for an
 * acceptable text and otherwise the warning to show. It also trims the text in place, so callers
 * must pass a modifiable QString. cellCheckFor supplies the settings for that judgement: whole
 * number, date or time, limits and caption. Tests without a LocaleScope count on the comma as
 * decimal separator.
 */
#include "ExpectedBoxes.h"

#include "grid/CellValueCheck.h"
#include "grid/ColumnModel.h"

#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>
#include <limits>

using grid::cellValueWarning;

namespace {

struct CheckCase {
    const char* text;
    float lower;
    float upper;
    bool wholeNumber;
    bool dateOrTime;
    // No value means that the text is accepted.
    std::optional<QString> warning;
};

} // namespace

TEST(CellValueWarning, NamesWhatIsWrongWithTheText)
{
    // Both limits belong to the range: for 0 to 10 the texts 0 and 10 pass, while 10,5 and -0,1
    // are refused. A point is refused even as a grouping mark, as in 1.000,5. 1E2 counts as whole
    // because its value is 100. 31.02.03 has the shape of a date but names no existing day. The
    // warning writes its limits with the comma too, so 0.5f appears as 0,5.
    const std::vector<CheckCase> cases{
        {"  12  ", 0, 100, false, false, std::nullopt},
        {"   ", 0, 100, false, false, std::nullopt},
        {"abc", 0, 0, false, true, NotADate},
        {"25.12.03", 0, 0, false, true, std::nullopt},
        {"14:30:00", 0, 0, false, true, std::nullopt},
        {"10:5", 0, 0, false, true, std::nullopt},
        {"10:5:3", 0, 0, false, true, std::nullopt},
        {"25.12.2003 14:30", 0, 0, false, true, std::nullopt},
        {"31.02.03", 0, 0, false, true, NotADate},
        {"25:00:00", 0, 0, false, true, NotADate},
        {"42", 0, 0, false, true, NotADate},
        {"abc", 1, 99, true, false, NotANumber},
        {"1.000", 0, 5000, false, false, NotANumber},
        {"1.000,5", 0, 5000, false, false, NotANumber},
        {"2.5", 0, 10, false, false, NotANumber},
        {"12,5 kN", 0, 100, false, false, NotANumber},
        {"0", 0, 10, false, false, std::nullopt},
        {"10", 0, 10, false, false, std::nullopt},
        {"10,5", 0, 10, false, false, outOfLimits("0", "10")},
        {"-0,1", 0, 10, false, false, outOfLimits("0", "10")},
        {"5", 0.5f, 2.25f, false, false, outOfLimits("0,5", "2,25")},
        {"2,5", 1, 99, true, false, NotWhole},
        {"-3", -5, 5, true, false, std::nullopt},
        {"1E2", 0, 1000, true, false, std::nullopt},
        {"150", 0, 100, true, false, outOfLimits("0", "100")},
    };
    for (const CheckCase& c : cases) {
        // A fresh copy for each case, since the call trims its argument; c.text keeps the blanks
        // for the failure message.
        QString text = c.text;
        EXPECT_EQ(cellValueWarning(text, c.lower, c.upper, c.wholeNumber, c.dateOrTime), c.warning) << c.text;
    }
}

TEST(CellValueWarning, HandsBackTheTextWithoutItsBlanks)
{
    QString text = "  12  ";
    cellValueWarning(text, 0, 100, false, false);
    EXPECT_EQ(text, "12");
    text = "   ";
    cellValueWarning(text, 0, 100, false, false);
    EXPECT_EQ(text, "");
}

TEST(CellValueWarning, NumbersFollowTheUsersDecimalSeparator)
{
    // Stays in force to the end of the test, so the limits inside the expected warning take the
    // point as well.
    LocaleScope english(platform::UserLocale::english());
    QString half = "2.5";
    QString grouped = "1,000";
    EXPECT_EQ(cellValueWarning(half, 1, 99, true, false), NotWhole);
    EXPECT_EQ(cellValueWarning(grouped, 0, 5000, false, false), NotANumber);
    QString outside = "10.5";
    EXPECT_EQ(cellValueWarning(outside, 0.5f, 10, false, false), outOfLimits("0.5", "10"));
}

TEST(CellValueWarning, ANumberBeyondSinglePrecisionIsAnOverflow)
{
    // The largest float is about 3.4028E38, so 3,5E38 lies just beyond it. The error comes in
    // place of the out-of-limits warning that 0 to 10 would otherwise give.
    for (const char* text : {"1E40", "-1E40", "3,5E38"}) {
        QString t = text;
        EXPECT_EQ(errorNumberOf([&] { cellValueWarning(t, 0, 10, false, false); }), platform::err::Overflow) << text;
    }
    // Too large even for a double, so this text counts as no number and gives a warning instead of
    // an error.
    QString beyondDouble = "1E400";
    EXPECT_EQ(cellValueWarning(beyondDouble, 0, 10, false, false), NotANumber);
}

TEST(CellCheckFor, ChoosesTheCheckByKindAndLimits)
{
    struct Case {
        int16_t kind;
        float lower;
        float upper;
        // No value means that such a column gets no check.
        std::optional<grid::CellCheck> expected;
    };
    using grid::CellCheck;
    // lowest() is the most negative float; min() would be the smallest positive normal one and
    // shut out zero and negative numbers.
    constexpr float Lowest = std::numeric_limits<float>::lowest();
    constexpr float Highest = std::numeric_limits<float>::max();
    // Limits count when the upper one lies above the lower. 0 and 0, 10 and 0, or 5 and 5 open the
    // whole float range instead. An index column then loses its whole-number demand too, and a
    // combo column its check altogether.
    const std::vector<Case> cases{
        {grid::kind::Value, 0, 10, CellCheck{false, false, "Spalte ", 0, 10}},
        {grid::kind::Value, 0, 0, CellCheck{false, false, "Spalte ", Lowest, Highest}},
        {grid::kind::Value, 10, 0, CellCheck{false, false, "Spalte ", Lowest, Highest}},
        {grid::kind::IndexLevel1, 0, 100, CellCheck{true, false, "Indexspalte ", 0, 100}},
        {grid::kind::IndexLevel3, 0, 100, CellCheck{true, false, "Indexspalte ", 0, 100}},
        {grid::kind::IndexLevel2, 5, 5, CellCheck{false, false, "Indexspalte ", Lowest, Highest}},
        {grid::kind::Date, 0, 0, CellCheck{false, true, "Datumsspalte "}},
        {grid::kind::Time, 1, 0, CellCheck{false, true, "Uhrzeitspalte "}},
        {grid::kind::ElapsedTime, 0, 10, CellCheck{false, false, "Spalte ", 0, 10}},
        {grid::kind::ElapsedTime, 0, 0, CellCheck{false, false, "Spalte ", Lowest, Highest}},
        {grid::kind::Combo, 0, 10, CellCheck{false, false, "Spalte ", 0, 10}},
        {grid::kind::Combo, 0, 0, std::nullopt},
        {-4, 0, 10, CellCheck{false, false, "Spalte ", 0, 10}},
    };
    for (const Case& c : cases) {
        const std::optional<CellCheck> check = grid::cellCheckFor(c.kind, c.lower, c.upper);
        // Must stop the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(check.has_value(), c.expected.has_value()) << c.kind;
        if (!check)
            continue;
        EXPECT_EQ(check->wholeNumber, c.expected->wholeNumber) << c.kind;
        EXPECT_EQ(check->dateOrTime, c.expected->dateOrTime) << c.kind;
        EXPECT_EQ(check->captionPrefix, c.expected->captionPrefix) << c.kind;
        // The expected date and time checks name no limits, so there is nothing to compare for
        // them.
        if (!check->dateOrTime) {
            EXPECT_EQ(check->lower, c.expected->lower) << c.kind;
            EXPECT_EQ(check->upper, c.expected->upper) << c.kind;
        }
    }
}

TEST(CellValueWarning, WithoutLimitsOnlyANumberIsAsked)
{
    constexpr float Lowest = std::numeric_limits<float>::lowest();
    constexpr float Highest = std::numeric_limits<float>::max();
    // 3,4E38 lies just inside the float range and still converts without an overflow.
    for (const char* text : {"-0,1", "12345678", "3,4E38", "-3,4E38"}) {
        QString t = text;
        EXPECT_EQ(cellValueWarning(t, Lowest, Highest, false, false), std::nullopt) << text;
    }
    QString point = "0.20";
    EXPECT_EQ(cellValueWarning(point, Lowest, Highest, false, false), NotANumber);
}

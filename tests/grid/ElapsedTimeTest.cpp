/*
 * Tests the time that has passed between two readings, and the choice of the row from which it is
 * counted. ZEITDIFFERENZ works on four texts and returns seconds, days or 0, depending on which of
 * them are usable. For a grid cell, a MomentReader first turns the texts into moments, and
 * elapsedValue makes minutes or days of two such moments, or no value. referenceRow finds the
 * earlier row through a comparison passed in by the caller.
 */
#include "grid/ElapsedTime.h"

#include "support/LocaleScope.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

using grid::ZEITDIFFERENZ;

namespace {

struct DifferenceCase {
    const char* date1;
    const char* time1;
    const char* date2;
    const char* time2;
    float expected;
};

} // namespace

TEST(ZEITDIFFERENZ, SecondsDaysOrZeroByWhatIsUsable)
{
    // Two usable times give seconds, and two usable dates add their days: 23:50 to 00:10 on the
    // next day is 600 + 600 = 1200. If a time is missing, the dates alone give days. If a date is
    // unusable, as "x" is, the times alone count. With neither pair the result is 0, and the
    // result doesn't tell its unit.
    const std::vector<DifferenceCase> cases{
        {"", "10:00:00", "", "10:00:30", 30},
        {"", "10:00:00", "", "09:59:00", -60},
        {"", "10:00", "", "10:05", 300},
        {"12.03.03", "10:00:00", "12.03.03", "10:02:00", 120},
        {"12.03.03", "23:50:00", "13.03.03", "00:10:00", 1200},
        {"12.03.03", "12:00:00", "14.03.03", "12:00:01", 2 * 86400 + 1},
        {"12.03.03", "", "15.03.03", "", 3},
        {"15.03.03", "", "12.03.03", "", -3},
        {"12.03.03", "10:00:00", "13.03.03", "", 1},
        {"x", "10:00:00", "13.03.03", "10:01:00", 60},
        {"", "", "", "", 0},
        {"abc", "ab:cd", "", "10:00:00", 0},
        {"12.03.2003", "10:00:00", "2003-03-12", "10:00:10", 10},
    };
    for (const DifferenceCase& c : cases)
        EXPECT_FLOAT_EQ(ZEITDIFFERENZ(c.date1, c.time1, c.date2, c.time2), c.expected)
            << c.date1 << ' ' << c.time1 << " -> " << c.date2 << ' ' << c.time2;
}

TEST(ZEITDIFFERENZ, ReadsDatesInTheUsersLocale)
{
    LocaleScope english(platform::UserLocale::english());
    // The day stands first here as well, since 14 can't be a month.
    EXPECT_FLOAT_EQ(ZEITDIFFERENZ("12/03/03", "", "14/03/03", ""), 2);
    // Dates with points are unusable in this locale, and without times nothing is left but 0.
    EXPECT_FLOAT_EQ(ZEITDIFFERENZ("12.03.03", "", "14.03.03", ""), 0);
}

namespace {

// The date and clock-time texts of one reading; a grid without such a column gives "".
struct ReadingTime {
    QString date;
    QString time;
};

struct ElapsedCase {
    const char* name;
    ReadingTime reference;
    ReadingTime reading;
    // Tell which columns the grid has, not whether their texts are usable.
    bool hasDate;
    bool hasTime;
    // No value means that the cell keeps its text.
    std::optional<float> expected;
};

} // namespace

TEST(ElapsedValue, MinutesWithAClockDaysWithDatesOnlyAndNothingWhereTheCellKeepsItsText)
{
    // With a clock column the result is in minutes: 90 seconds give 1.5. Typed but unusable times
    // give 0, whereas empty ones give no value. Where both dates are usable but one time is empty
    // there is no value either, instead of a number of days.
    const std::vector<ElapsedCase> cases{
        {"time only", {"", "10:00:00"}, {"", "10:01:30"}, false, true, 1.5f},
        {"dates only", {"12.03.03", ""}, {"15.03.03", ""}, true, false, 3.0f},
        {"date and time across midnight", {"12.03.03", "23:50:00"}, {"13.03.03", "00:10:00"}, true, true, 20.0f},
        {"times without dates", {"", "10:00:00"}, {"", "10:02:00"}, true, true, 2.0f},
        {"neither usable but typed", {"", "x"}, {"", "y"}, false, true, 0.0f},
        {"reading without date and time", {"", "10:00:00"}, {"", ""}, true, true, std::nullopt},
        {"dates usable, reading's time empty", {"12.03.03", "10:00:00"}, {"13.03.03", ""}, true, true, std::nullopt},
        {"dates usable, reference time empty", {"12.03.03", ""}, {"13.03.03", "10:00:00"}, true, true, std::nullopt},
    };
    for (const ElapsedCase& c : cases) {
        grid::MomentReader reader(c.hasDate, c.hasTime);
        // The same reader takes the reference first and the reading after it.
        const grid::ReadingMoment reference = reader.read(c.reference.date, c.reference.time);
        const std::optional<float> value =
            grid::elapsedValue(reference, reader.read(c.reading.date, c.reading.time), c.hasTime);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.name;
        if (value) {
            EXPECT_FLOAT_EQ(*value, *c.expected) << c.name;
        }
    }
}

TEST(ReferenceRow, FollowsTheRule)
{
    // Header row 0, then loads 0.1, 0.1, 0.2, 0.2, 0.2 in rows 1 to 5.
    const QStringList loads{"q", "0,1", "0,1", "0,2", "0,2", "0,2"};
    const auto sameText = [&](int row, int other) { return loads[row] == loads[other]; };
    struct Case {
        int row;
        int16_t rule;
        int expected;
    };
    // Rule -1 takes the row just before and rule 0 the first data row. Rule 3 goes up to the last
    // row with a different load: rows 3 to 5 share 0,2, so their reference is row 2. Row 2 shares
    // its load with row 1 and stops there, before the header.
    const std::vector<Case> cases{
        {5, -1, 4}, {2, -1, 1}, {5, 0, 1}, {3, 0, 1}, {2, 3, 1}, {3, 3, 2}, {4, 3, 2}, {5, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid::referenceRow(c.row, c.rule, sameText), c.expected) << "row " << c.row << " rule " << c.rule;
}

TEST(ReferenceRow, AHeaderEqualToTheKeyStillGivesRowOne)
{
    const QStringList texts{"a", "a", "a"};
    // The texts are equal right up to the header, yet the result must not fall below row 1.
    EXPECT_EQ(grid::referenceRow(2, 1, [&](int row, int other) { return texts[row] == texts[other]; }), 1);
}

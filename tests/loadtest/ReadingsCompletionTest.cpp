/*
 * Checks how blank cells in a typed series of readings are filled in from the rows above, and
 * which readings count as having no elapsed time. The table test lets completeReadings change a
 * copy of the typed rows in place and then compares the date, load and elapsed columns as whole
 * lists. Numbers are texts in the user's notation, so a LocaleScope has to be alive while the
 * tested functions run; German is used except in the one test of English notation.
 */
#include "loadtest/ReadingsCompletion.h"

#include "support/CaseName.h"
#include "support/LocaleScope.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using loadtest::ReadingTexts;

// The completed readings of a case, one column at a time, so a failure shows the whole column.
struct CompletionCase {
    // A sentence with spaces, which gtest does not accept as the name of a parameterised test;
    // CaseName has to supply a form it does accept.
    std::string name;
    // The texts of a row stand in the order date, clock time, load, elapsed minutes. The optional
    // flag at the end is false for a row that holds no reading.
    std::vector<ReadingTexts> typed;
    QStringList dates;
    QStringList loads;
    QStringList elapsed;
};

// gtest finds this overload through the namespace of the argument and prints the name on a failure
// instead of a dump of the object's bytes.
void PrintTo(const CompletionCase& c, std::ostream* out) { *out << c.name; }

// The pointer to member picks the cell, so one loop serves the date, load and elapsed columns
// alike.
QStringList column(const std::vector<ReadingTexts>& readings, QString ReadingTexts::*member)
{
    QStringList texts;
    for (const ReadingTexts& r : readings)
        texts << r.*member;
    return texts;
}

class ReadingsCompletion : public ::testing::TestWithParam<CompletionCase> {
protected:
    // As a fixture member it is set up before the test body and lasts until after it, so both the
    // reading of "4,5" and the writing of "5,5" fall under the German notation.
    LocaleScope german{platform::UserLocale::german()};
};

TEST_P(ReadingsCompletion, CarriesDatesAndLoadsDownAndFillsMissingElapsedTimes)
{
    // The parameter is const and shared, while completeReadings writes into the vector it is
    // given; hence the copy.
    std::vector<ReadingTexts> readings = GetParam().typed;
    loadtest::completeReadings(readings);
    EXPECT_EQ(column(readings, &ReadingTexts::date), GetParam().dates);
    EXPECT_EQ(column(readings, &ReadingTexts::load), GetParam().loads);
    EXPECT_EQ(column(readings, &ReadingTexts::elapsed), GetParam().elapsed);
}

// The zero reading keeps its elapsed cell as typed. The next reading, or one whose load differs
// from the load above, gets 0,1; after that a value below 1 is followed by 1 and a larger one by
// itself plus 1, so 0,3 leads to 1 and 4,5 to 5,5. Cells of blanks only count as empty. A row
// without a reading is filled too, but the count passes over it: in the flagged case rows 2 and 3,
// counted from 0, both get 0,1, because the zero reading is the last reading above each.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingsCompletion,
    ::testing::Values(CompletionCase{"readings without clock times count the minutes of their stage",
                                     {{"", "", "0,01", ""},
                                      {"", "", "", ""},
                                      {"", "", "", ""},
                                      {"", "", "", ""},
                                      {"", "", "0,08", ""},
                                      {"", "", "", ""}},
                                     {"", "", "", "", "", ""},
                                     {"0,01", "0,01", "0,01", "0,01", "0,08", "0,08"},
                                     {"", "0,1", "1", "2", "0,1", "1"}},
                      CompletionCase{"the reading after the zero reading starts at a tenth whatever its load",
                                     {{"", "", "0,01", "7"}, {"", "", "0,01", ""}, {"", "", "0,01", ""}},
                                     {"", "", ""},
                                     {"0,01", "0,01", "0,01"},
                                     {"7", "0,1", "1"}},
                      CompletionCase{"typed elapsed times are kept and the next counts on from them",
                                     {{"", "", "0,01", ""},
                                      {"", "10:00:00", "0,01", ""},
                                      {"", "", "0,01", "4,5"},
                                      {"", "", "0,01", ""},
                                      {"", "", "0,01", "0,3"},
                                      {"", "", "0,01", ""}},
                                     {"", "", "", "", "", ""},
                                     {"0,01", "0,01", "0,01", "0,01", "0,01", "0,01"},
                                     {"", "0,1", "4,5", "5,5", "0,3", "1"}},
                      CompletionCase{"empty dates take the date above and a text that is none stays",
                                     {{"12.03.03", "", "0,01", ""},
                                      {"abc", "10:00:00", "", ""},
                                      {"13.03.03", "11:00:00", "", ""},
                                      {"", "12:00:00", "", ""},
                                      {"  ", "13:00:00", "", ""}},
                                     {"12.03.03", "abc", "13.03.03", "13.03.03", "13.03.03"},
                                     {"0,01", "0,01", "0,01", "0,01", "0,01"},
                                     {"", "0,1", "1", "2", "3"}},
                      CompletionCase{"empty loads take the load above and a text that is no number stays",
                                     {{"", "", "0,01", ""},
                                      {"", "", "0.20", ""},
                                      {"", "", "", ""},
                                      {"", "", "abc", ""},
                                      {"", "", "1E40", ""},
                                      {"", "", "-0,1", ""},
                                      {"", "", " ", ""}},
                                     {"", "", "", "", "", "", ""},
                                     {"0,01", "0.20", "0.20", "abc", "1E40", "-0,1", "-0,1"},
                                     {"", "0,1", "1", "0,1", "0,1", "0,1", "1"}},
                      CompletionCase{"an elapsed time that is no number stays",
                                     {{"", "", "0,01", ""}, {"", "", "0,01", "abc"}, {"", "", "0,01", ""}},
                                     {"", "", ""},
                                     {"0,01", "0,01", "0,01"},
                                     {"", "abc", "1"}},
                      CompletionCase{"an elapsed time above beyond the single range counts as none",
                                     {{"", "", "0,01", ""}, {"", "", "0,01", "1E+40"}, {"", "", "0,01", ""}},
                                     {"", "", ""},
                                     {"0,01", "0,01", "0,01"},
                                     {"", "1E+40", "1"}},
                      CompletionCase{"rows without a reading change nothing of the readings",
                                     {{"", "", "", "", false},
                                      {"", "", "0,01", "", true},
                                      {"", "", "", "", false},
                                      {"", "", "", "", true},
                                      {"", "", "", "", true},
                                      {"", "", "", "", false},
                                      {"", "", "0,08", "", true},
                                      {"", "", "", "", true}},
                                     {"", "", "", "", "", "", "", ""},
                                     {"", "0,01", "0,01", "0,01", "0,01", "0,01", "0,08", "0,08"},
                                     {"", "", "0,1", "0,1", "1", "2", "0,1", "1"}},
                      CompletionCase{"a zero reading alone stays as typed", {{"", "", "", ""}}, {""}, {""}, {""}}),
    CaseName());

// The filled-in tenth has to follow the locale in force: 0.1 with a point here, where the table
// above expects 0,1. The typed 1.5 must also be understood as a number, or the last cell could not
// become 2.5.
TEST(ReadingsCompletionNotation, WritesTheTenthInTheUsersNotation)
{
    LocaleScope english(platform::UserLocale::english());
    std::vector<ReadingTexts> readings{{"", "", "0.01", ""}, {"", "", "", ""}, {"", "", "", "1.5"}, {"", "", "", ""}};
    loadtest::completeReadings(readings);
    EXPECT_EQ(column(readings, &ReadingTexts::elapsed), QStringList({"", "0.1", "1.5", "2.5"}));
}

// Zero in any spelling and an empty cell both mean that no minutes were given, provided date and
// clock time are empty too. A date or a clock time alone is enough for the answer to be false,
// even beside an elapsed 0, and so is a positive value such as 0,10.
TEST(ReadingWithoutElapsedTime, IsOneWithNeitherClockNorElapsedMinutes)
{
    LocaleScope german(platform::UserLocale::german());
    EXPECT_TRUE(loadtest::lacksElapsedTime({"", "", "0,1", "0"}));
    EXPECT_TRUE(loadtest::lacksElapsedTime({"", "", "0,1", "0,00"}));
    EXPECT_TRUE(loadtest::lacksElapsedTime({"", "", "0,1", ""}));
    EXPECT_FALSE(loadtest::lacksElapsedTime({"", "", "0,1", "0,10"}));
    EXPECT_FALSE(loadtest::lacksElapsedTime({"12.03.03", "", "0,1", "0"}));
    EXPECT_FALSE(loadtest::lacksElapsedTime({"", "10:15:00", "0,1", "0"}));
    // The number is handed over as text and appears unchanged in the message.
    EXPECT_EQ(loadtest::missingElapsedTimeMessage("2"), "Zeitdifferenz von Messung Nr. 2 muß > 0 sein!");
}

} // namespace

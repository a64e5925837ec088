/*
 * Checks the steps that turn a logger's cell text into what the grid takes: decimal marks,
 * affixes, dates and times, and scaling. They work on plain strings; where the decimal mark
 * counts, a LocaleScope sets the user's locale for the check.
 */
#include "grid/LoggerCleanup.h"

#include "support/CaseName.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

using namespace grid::logger;

namespace {

struct NotationCase {
    std::string name;
    QString cell;
    QString german;
    QString english;
};

// Lets a failing case be printed by its name instead of its bytes.
void PrintTo(const NotationCase& c, std::ostream* out) { *out << c.name; }

class DecimalsTest : public ::testing::TestWithParam<NotationCase> { };

// A leading decimal mark gets its zero, and a number keeps the notation the user writes.
const NotationCase notationCases[] = {
    {"LeadingPoint", ".5", "0,5", "0.5"},
    {"LeadingCommaOfANegative", "-,25", "-0,25", "-0.25"},
    {"DecimalComma", "1,5", "1,5", "1.5"},
    {"DecimalPoint", "12.75", "12,75", "12.75"},
    {"LeadingPointOfANegative", "-.5", "-0,5", "-0.5"},
    {"NegativeNumber", "-3,5", "-3,5", "-3.5"},
    {"WholeNumber", "1234", "1234", "1234"},
    {"GroupedNumberStaysAsItIs", "1.234,5", "1.234,5", "1.234,5"},
    {"Text", "a,b", "a,b", "a,b"},
    {"Empty", "", "", ""},
};

} // namespace

TEST_P(DecimalsTest, NumbersTakeTheUsersDecimalMark)
{
    const NotationCase& c = GetParam();
    {
        // The inner block ends the German locale before the English one is set.
        LocaleScope german(platform::UserLocale::german());
        // The zero goes in first: "-,25" becomes "-0,25" and then takes the user's mark.
        EXPECT_EQ(inUserNotation(withLeadingZero(c.cell)).toStdString(), c.german.toStdString());
    }
    LocaleScope english(platform::UserLocale::english());
    EXPECT_EQ(inUserNotation(withLeadingZero(c.cell)).toStdString(), c.english.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cells, DecimalsTest, ::testing::ValuesIn(notationCases), CaseName());

TEST(LoggerCleanup, AffixesAreCutByLengthFromCellsLongerThanThem)
{
    // Two characters go in front and two behind, which leaves "1,5".
    EXPECT_EQ(withoutAffixes("q=1,5kN", "q=", "kN"), "1,5");
    EXPECT_EQ(withoutAffixes("ab", "xyz", ""), "ab") << "not longer than the prefix";
    EXPECT_EQ(withoutAffixes("12", "", "12"), "12") << "not longer than the suffix";
    EXPECT_EQ(withoutAffixes("#12", "$", ""), "12") << "the characters are not compared";
}

TEST(LoggerCleanup, DatesAndTimesAreTakenApartByTheirPatterns)
{
    // Only the last two digits of the year are kept, and the parts are joined as day, month, year
    // whatever their order in the pattern.
    const auto date = datePartsOf("JJJJ-MM-TT");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(joinedParts("2003-03-12", *date, u'.'), "12.03.03");
    const auto shortYear = datePartsOf("TT/MM/JJ");
    ASSERT_TRUE(shortYear.has_value());
    EXPECT_EQ(joinedParts("12/03/03", *shortYear, u'.'), "12.03.03");
    // An empty cell gives three empty parts, so only the separators remain.
    EXPECT_EQ(joinedParts("", *shortYear, u'.'), "..");
    EXPECT_FALSE(datePartsOf("TT.MM").has_value());
    const auto time = timePartsOf("hhmmss");
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(joinedParts("100530", *time, u':'), "10:05:30");
    EXPECT_FALSE(timePartsOf("hh:MM:ss").has_value()) << "minutes are lower case";
}

TEST(LoggerCleanup, AFactorScalesToTheNearestThousandth)
{
    // Both halves are exact in binary: 0,0625 is 62.5 thousandths and goes to 62, while 0,1875 is
    // 187.5 and goes to 188.
    LocaleScope german(platform::UserLocale::german());
    EXPECT_EQ(scaled("1234", 0.001f), "1,234");
    EXPECT_EQ(scaled("0,0625", 1.0f), "0,062") << "half a thousandth goes to the even neighbour";
    EXPECT_EQ(scaled("0,1875", 1.0f), "0,188");
    EXPECT_EQ(scaled("-3", 0.5f), "-1,5");
    // An empty cell is refused like any text that is no number, not taken as zero.
    EXPECT_EQ(errorNumberOf([] { scaled("", 2); }), platform::err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { scaled("viel", 2); }), platform::err::TypeMismatch);
}

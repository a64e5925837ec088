/*
 * Checks how marked-up text is split into runs, each with a font number and a vertical shift. A
 * group such as {t,2} styles the next two characters, after which the text is plain again. Besides
 * the runs, the parser returns a measuring text, which is the input with its closed groups cut
 * out, and an error number that is 0 if nothing went wrong. The last two tests cover the helpers
 * beside parse(): one rewrites numbers in E notation as markup, the other produces the measuring
 * text alone.
 */
#include "drawing/MarkupParser.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using drawing::MarkupParser;
using drawing::MarkupRun;
using drawing::MarkupShift;

namespace {

// Text outside groups has no code and uses font 2, whatever font the group before it used.
MarkupRun plain(const QString& text) { return {QString(), true, text, 2, MarkupShift::None}; }
MarkupRun group(const QString& code, const QString& text, int font, MarkupShift shift)
{
    return {code, false, text, font, shift};
}

// The error number is left at 0 in cases that parse without a fault. The others use the classic
// Basic numbers: 5 invalid argument, 6 overflow, 13 type mismatch.
struct ParseCase {
    const char* name;
    QString text;
    std::vector<MarkupRun> runs;
    QString measuring;
    int fault = 0;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class MarkupParseTest : public testing::TestWithParam<ParseCase> { };

TEST_P(MarkupParseTest, TakesTheTextApartIntoStyledRuns)
{
    const ParseCase& c = GetParam();
    const drawing::MarkupText parsed = MarkupParser::parse(c.text);
    // Stops here if the number of runs differs, as the loop indexes both lists by the expected
    // size.
    ASSERT_EQ(parsed.runs.size(), c.runs.size());
    for (size_t i = 0; i < c.runs.size(); ++i) {
        EXPECT_EQ(parsed.runs[i].code, c.runs[i].code) << "run " << i;
        EXPECT_EQ(parsed.runs[i].plain, c.runs[i].plain) << "run " << i;
        EXPECT_EQ(parsed.runs[i].text, c.runs[i].text) << "run " << i;
        EXPECT_EQ(parsed.runs[i].font, c.runs[i].font) << "run " << i;
        EXPECT_EQ(parsed.runs[i].shift, c.runs[i].shift) << "run " << i;
    }
    EXPECT_EQ(parsed.measuringText, c.measuring);
    EXPECT_EQ(parsed.faultNumber, c.fault);
}

const auto sub = MarkupShift::Subscript;
const auto sup = MarkupShift::Superscript;

// Parsing ends at the first bad group and keeps the runs before it, but the measuring text still
// covers the whole input: "ab{h,-1}cd" gives the run "ab" and measures "abcd". A group without any
// comma after it ends the runs with no error; a comma behind the closing brace gives error 5. The
// count takes braces as ordinary characters, so {t,4} covers " {}b", while measuring drops that
// "{}". For code c the number is a character code from the ANSI set, and its character adds
// nothing to the measuring text. Codes s and q keep the font of the run before, or 0 at the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupParseTest,
    testing::Values(
        ParseCase{"subscript", "E{t,2}V1", {plain("E"), group("t", "V1", 4, sub)}, "EV1"},
        ParseCase{"greek first", "{g,1}Dt", {group("g", "D", 3, MarkupShift::GreekRaise), plain("t")}, "Dt"},
        ParseCase{"two subscripts with a slash between",
                  "Verhältnis E{t,2}V2/E{t,2}V1",
                  {plain("Verhältnis E"), group("t", "V2", 4, sub), plain("/E"), group("t", "V1", 4, sub)},
                  "Verhältnis EV2/EV1"},
        ParseCase{"greek inside a title",
                  "Kriechmaß {g,1}Ds [mm]",
                  {plain("Kriechmaß "), group("g", "D", 3, MarkupShift::GreekRaise), plain("s [mm]")},
                  "Kriechmaß Ds [mm]"},
        ParseCase{"small greek sub- and superscript",
                  "a{gt,1}bc{gh,2}de",
                  {plain("a"), group("gt", "b", 5, sub), plain("c"), group("gh", "de", 5, sup)},
                  "abcde"},
        ParseCase{"superscript longer than the text", "x{h,9}ab", {plain("x"), group("h", "ab", 4, sup)}, "xab"},
        ParseCase{"group ending the text", "ab{h,2}", {plain("ab"), group("h", "", 4, sup)}, "ab"},
        ParseCase{"count takes spaces and braces",
                  "a{t,4} {}bc",
                  {plain("a"), group("t", " {}b", 4, sub), plain("c")},
                  "a bc"},
        ParseCase{"character code consumes nothing",
                  "a{c,176}b",
                  {plain("a"), group("c", QString(QChar(0xB0)), 2, MarkupShift::None), plain("b")},
                  "ab"},
        ParseCase{
            "ANSI code of the euro sign", "{c,128}", {group("c", QString(QChar(0x20AC)), 2, MarkupShift::None)}, ""},
        ParseCase{"empty code then plain then superscript",
                  "{,1}abc{h,1}2",
                  {group("", "a", 2, MarkupShift::None), plain("bc"), group("h", "2", 4, sup)},
                  "abc2"},
        ParseCase{"point symbol keeps the previous font",
                  "E{t,1}V{s,1}4x",
                  {plain("E"), group("t", "V", 4, sub), group("s", "4", 4, MarkupShift::PointSymbol), plain("x")},
                  "EV4x"},
        ParseCase{"point symbol first uses font 0", "{s,1}4", {group("s", "4", 0, MarkupShift::PointSymbol)}, "4"},
        ParseCase{"unknown code keeps the previous font",
                  "{g,1}a{q,1}b",
                  {group("g", "a", 3, MarkupShift::GreekRaise), group("q", "b", 3, MarkupShift::None)},
                  "ab"},
        ParseCase{"closing brace outside a group is text", "a}b", {plain("a}b")}, "a}b"},
        ParseCase{"text ending in an opening brace", "ab{", {plain("ab")}, "ab{"},
        ParseCase{"group without a comma ends quietly", "ab{h1}cd", {plain("ab")}, "abcd"},
        ParseCase{"negative count", "ab{h,-1}cd", {plain("ab")}, "abcd", 5},
        ParseCase{"count not a number", "ab{h,x}cd", {plain("ab")}, "abcd", 13},
        ParseCase{"empty count", "ab{h,}cd", {plain("ab")}, "abcd", 13},
        ParseCase{"count beyond 16 bits", "ab{h,32768}cd", {plain("ab")}, "abcd", 6},
        ParseCase{"closing brace missing", "ab{h,1", {plain("ab")}, "ab{h,1", 5},
        ParseCase{"closing brace before the comma", "ab{h}1,x", {plain("ab")}, "ab1,x", 5},
        ParseCase{"nested group", "{h,{t,1}}ab", {}, "}ab", 13},
        ParseCase{"character code beyond 255", "a{c,300}", {plain("a")}, "a", 5}, ParseCase{"empty text", "", {}, ""}),
    CaseName());

struct PowerCase {
    QString text;
    QString rewritten;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.text.toStdString(); }

class PowerOfTenTest : public testing::TestWithParam<PowerCase> { };

// The exponent becomes a superscript group of three characters, the sign and two digits: in
// "1E-05" the group {h,3} raises "-05". Upper and lower case e both count, and the mantissa may
// have a decimal comma. Texts such as "E5", with no number before the letter, come back unchanged.
TEST_P(PowerOfTenTest, RewritesOnlyNumbersInENotation)
{
    EXPECT_EQ(MarkupParser::withPowerOfTen(GetParam().text), GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerOfTenTest,
                         testing::Values(PowerCase{"1E-05", "1*10{h,3}-05"}, PowerCase{"1,5E-03", "1,5*10{h,3}-03"},
                                         PowerCase{"2e+10", "2*10{h,3}+10"}, PowerCase{"12,5", "12,5"},
                                         PowerCase{"Ev2", "Ev2"}, PowerCase{"E5", "E5"}, PowerCase{"", ""}));

TEST(MarkupMeasuringTest, LeavesAnUnclosedGroupInPlace)
{
    // Only a group with its closing brace is cut out, so "{c" remains and will be measured as
    // text.
    EXPECT_EQ(MarkupParser::measuringText("a{t,1}b{c"), "ab{c");
    EXPECT_EQ(MarkupParser::measuringText("{c,176}C"), "C");
}

} // namespace

/*
 * Checks the conversions between values and numbers, booleans, text and dates under the German and
 * English conventions. The conversions take no locale argument but follow one process-wide
 * setting, so a test whose results depend on it opens a LocaleScope first and keeps it until its
 * end. Tables of inputs with their expected results then go through a loop, often in a shared
 * helper. Failing conversions are compared by the number errorNumberOf reports, 0 standing for no
 * error, while parseNumber and parseIsoDateTime answer refused text with an empty optional.
 */
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

#include <QLocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using platform::makeDateTime;
using platform::UserLocale;
using platform::Value;
namespace err = platform::err;

namespace {

// NaN compares false with any bound, so a range check that only asks "too small or too large" lets
// it through. The tables below therefore list it as a case of its own, expecting Overflow.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Without a time the value lies at midnight and its serial is whole: date(2003, 3, 12) is 37692.
// Only possible dates may be passed, as makeDateTime raises an error for others.
Value date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return Value::fromDate(makeDateTime(y, m, d, hh, mm, ss));
}

// Decodes the literal as UTF-8, so table entries may hold characters beyond ASCII.
Value text(const char* t) { return Value::fromText(QString::fromUtf8(t)); }

// ---- parseNumber ----------------------------------------------------------------------------

struct ParseCase {
    const char* text;
    // Empty when the text must be refused, which the tables write as {}.
    std::optional<double> expected;
};

// Works under whatever locale the caller has set, which lets the German and the English test both
// run the refusedEverywhere table through it.
void expectParses(const std::vector<ParseCase>& cases)
{
    for (const auto& c : cases) {
        const std::optional<double> parsed = platform::parseNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed, c.expected) << '"' << c.text << '"';
        // Text such as "1E400" has the form of a number but exceeds the double range. It has to be
        // refused, not returned as infinity.
        if (parsed) {
            EXPECT_TRUE(std::isfinite(*parsed)) << c.text;
        }
    }
}

// Text that no locale accepts as a number.
const std::vector<ParseCase>
    refusedEverywhere{
        {"", {}},         {"   ", {}},   {"+", {}},      {"-", {}},    {".", {}},   {",", {}},
        {"1 000", {}},    {"--1", {}},   {"+-1", {}},    {"E5", {}},   {"1E", {}},  {"1E+", {}},
        {"1E5,5", {}},    {"abc", {}},   {"1x", {}},     {"0x10", {}}, {"inf", {}}, {"nan", {}},
        {"Infinity", {}}, {"1E400", {}}, {"-1E400", {}}, {"١", {}}, // an Arabic-Indic one is no ASCII digit
    };

// A point is refused even where it would group thousands, so "1.000,5" fails, while "1,000" is the
// number 1 with three decimals and not one thousand. Blanks and tabs around the number are
// accepted, blanks inside it are not. Overflow and underflow differ: "1E400" is refused, "1E-400"
// becomes 0.
TEST(ParseNumber, GermanUsesTheDecimalCommaAndNoGroupSeparators)
{
    LocaleScope german(UserLocale::german());
    expectParses(refusedEverywhere);
    expectParses({
        {"1,5", 1.5},
        {" -1,5 ", -1.5},
        {"+2", 2.0},
        {"0", 0.0},
        {"007", 7.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1,5E3", 1500.0},
        {"1e-3", 0.001},
        {"1,5E+40", 1.5e40},
        {"-2,25e-2", -0.0225},
        {"\t3 ", 3.0},
        {"1E-400", 0.0}, // below the smallest double: as good as 0
        {"1.5", {}},
        {"1.000,5", {}},
        {"1,000", 1.0},
        {"1,5,0", {}},
        {"1,5 ,0", {}},
    });
}

// Mirrors the German test with the separators exchanged: "1.000" is now 1 and "1,5" is refused.
// "1E308" lies just inside the double range and must still be read.
TEST(ParseNumber, EnglishUsesTheDecimalPointAndNoGroupSeparators)
{
    LocaleScope english(UserLocale::english());
    expectParses(refusedEverywhere);
    expectParses({
        {"1.5", 1.5},
        {".5", 0.5},
        {"-2.25E-2", -0.0225},
        {"1E308", 1e308},
        {"1,5", {}},
        {"1,000.5", {}},
        {"1.000", 1.0},
        {"1.5.0", {}},
    });
}

// ---- numeric conversions --------------------------------------------------------------------

struct NumberCase {
    Value input;
    // Held as a double for all result types; expectConversions casts it to the type under test
    // before comparing.
    double expected; // ignored when error is set
    int error = 0;
};

// Converts each case's input and checks the result, or the run-time error it raises.
template <typename Result>
void expectConversions(const std::vector<NumberCase>& cases, Result (*convert)(const Value&))
{
    for (const auto& c : cases) {
        // Only text values have their input shown in a failure message; for other kinds the quotes
        // stay empty and the expected number identifies the case.
        const QString shown = c.input.kind() == Value::Kind::Text ? c.input.text() : QString();
        SCOPED_TRACE(testing::Message() << '"' << shown.toStdString() << "\" expecting " << c.expected);
        // Given a defined value because the lambda below assigns it only if convert returns
        // normally.
        Result result{};
        EXPECT_EQ(errorNumberOf([&] { result = convert(c.input); }), c.error);
        if (c.error == 0) {
            // The cast brings both sides to the same precision. For toSingle the double 3.0e38
            // from the table is rounded to the nearest float, as the converted value is.
            EXPECT_EQ(result, static_cast<Result>(c.expected));
        }
    }
}

// True becomes -1, not 1, and an empty Value becomes 0, whereas empty text is a type mismatch.
// Text has two ways to fail: "abc" raises TypeMismatch but "1E400" Overflow, although parseNumber
// answers both with an empty optional. A change that derives the error from that optional alone
// would lose the difference.
TEST(ToDouble, ConvertsEveryKindUnderGermanLocale)
{
    LocaleScope german(UserLocale::german());
    const std::vector<NumberCase> cases{
        {Value(), 0},
        {Value::fromBool(true), -1},
        {Value::fromBool(false), 0},
        {Value::fromInt16(-5), -5},
        {Value::fromInt32(100000), 100000},
        {Value::fromSingle(0.5f), 0.5},
        {Value::fromDouble(2.25), 2.25},
        {date(2003, 3, 12), 37692},
        {text(" 1,5 "), 1.5},
        {Value::null(), 0, err::InvalidUseOfNull},
        {text(""), 0, err::TypeMismatch},
        {text("abc"), 0, err::TypeMismatch},
        {text("1.5"), 0, err::TypeMismatch},
        {text("1.000,5"), 0, err::TypeMismatch},
        {text("1E400"), 0, err::Overflow},
    };
    expectConversions(cases, platform::toDouble);
}

// The largest float is about 3.4e38, so 3.0e38 converts in either sign. 1e39 is an ordinary double
// but must raise Overflow instead of turning into infinity; infinity and NaN raise the same error.
TEST(ToSingle, RefusesMagnitudesBeyondTheSingleRange)
{
    LocaleScope german(UserLocale::german());
    const std::vector<NumberCase> cases{
        {text("3,5"), 3.5},
        {Value(), 0},
        {Value::fromDouble(3.0e38), 3.0e38f},
        {Value::fromDouble(-3.0e38), -3.0e38f},
        {text("1E40"), 0, err::Overflow},
        {Value::fromDouble(1e39), 0, err::Overflow},
        {Value::fromDouble(-1e39), 0, err::Overflow},
        {Value::fromDouble(Infinity), 0, err::Overflow},
        {Value::fromDouble(NaN), 0, err::Overflow},
        {Value::null(), 0, err::InvalidUseOfNull},
        {text("x"), 0, err::TypeMismatch},
    };
    expectConversions(cases, platform::toSingle);
}

// A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4. Rounding comes before the range
// check, which decides the cases at the limits: 32767.4 becomes 32767 and fits, 32767.5 becomes
// 32768 and overflows, and -32768.5 becomes -32768 and still fits. Text follows the same path, as
// "-32768,5" and "32767,5" show.
TEST(ToInt16, RoundsHalvesToEvenAndRefusesOverflow)
{
    LocaleScope german(UserLocale::german());
    const std::vector<NumberCase> cases{
        {Value::fromDouble(2.5), 2},
        {Value::fromDouble(3.5), 4},
        {Value::fromDouble(-2.5), -2},
        {Value::fromDouble(-3.5), -4},
        {Value::fromDouble(0.5), 0},
        {Value::fromDouble(1.5), 2},
        {Value::fromDouble(2.4999), 2},
        {Value::fromSingle(2.5f), 2},
        {text("2,5"), 2},
        {Value::fromBool(true), -1},
        {Value(), 0},
        {Value::fromInt32(32767), 32767},
        {Value::fromDouble(32767.4), 32767},
        {Value::fromDouble(-32768), -32768},
        {Value::fromDouble(-32768.5), -32768},
        {Value::fromDouble(32767.5), 0, err::Overflow},
        {Value::fromInt32(32768), 0, err::Overflow},
        {Value::fromInt32(-32769), 0, err::Overflow},
        {Value::fromDouble(NaN), 0, err::Overflow},
        {Value::null(), 0, err::InvalidUseOfNull},
        {text("zwei"), 0, err::TypeMismatch},
        {text(""), 0, err::TypeMismatch},
        {text("1E40"), 0, err::Overflow},
        {text("-32768,5"), -32768},
        {text("32767,5"), 0, err::Overflow},
    };
    expectConversions(cases, platform::toInt16);
}

// The same rounding at the wider limits: 2147483647.5 lies between an odd and an even number, goes
// up to 2147483648 and so overflows. "32768", too large for toInt16, is an ordinary value here.
TEST(ToInt32, RoundsHalvesToEvenAndRefusesOverflow)
{
    LocaleScope english(UserLocale::english());
    const std::vector<NumberCase> cases{
        {Value::fromDouble(2.5), 2},
        {Value::fromDouble(-3.5), -4},
        {text("32768"), 32768},
        {text("2.5"), 2},
        {Value::fromDouble(2147483647), 2147483647},
        {Value::fromDouble(-2147483648.0), -2147483648.0},
        {Value::fromDouble(2147483647.5), 0, err::Overflow},
        {Value::fromDouble(2147483648.0), 0, err::Overflow},
        {Value::fromDouble(-2147483649.0), 0, err::Overflow},
        {text("2,5"), 0, err::TypeMismatch},
    };
    expectConversions(cases, platform::toInt32);
}

// The words of both languages count under either locale, without regard to case or outer blanks,
// but numbers in text keep to the current locale: "1,5" is true and "1.5" a type mismatch under
// German. Anything other than zero is true, so 0.1 must not be rounded to an integer first.
TEST(ToBool, AcceptsNumbersAndTheWordsOfBothLanguages)
{
    LocaleScope german(UserLocale::german());
    struct Case {
        Value input;
        bool expected;
        int error = 0;
    };
    const std::vector<Case> cases{
        {Value(), false},
        {Value::fromInt16(0), false},
        {Value::fromDouble(0.1), true},
        {Value::fromInt32(-1), true},
        {text("True"), true},
        {text("true"), true},
        {text("FALSE"), false},
        {text("Wahr"), true},
        {text(" wahr "), true},
        {text("falsch"), false},
        {text("0"), false},
        {text("1,5"), true},
        {text("yes"), false, err::TypeMismatch},
        {text(""), false, err::TypeMismatch},
        {text("1.5"), false, err::TypeMismatch},
        {Value::null(), false, err::InvalidUseOfNull},
    };
    for (const auto& c : cases) {
        bool result = false;
        EXPECT_EQ(errorNumberOf([&] { result = platform::toBool(c.input); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

// ---- toText ---------------------------------------------------------------------------------

struct TextCase {
    Value input;
    const char* expected;
};

// Leaves errors out of account: each input here must have a text. The refusals have a test of
// their own.
void expectTexts(const std::vector<TextCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(platform::toText(c.input), QString::fromUtf8(c.expected));
}

// Numbers show up to 15 significant digits (Single: 7) without trailing zeros; the exponent form
// "dE+xx" takes over once the decimal exponent reaches 15 (Single: 7) or falls below -4.
TEST(ToText, GermanNumbersDatesAndWords)
{
    LocaleScope german(UserLocale::german());
    // The choice of form follows the rounded digits: 999999999999999.9 rounds at 15 digits to
    // 1000000000000000, whose exponent is 15, and so appears as 1E+15. Likewise the Single
    // 12345678 is cut to seven digits and gives 1,234568E+07. Negative zero loses its sign. A date
    // at midnight shows no time, and a time on the origin day 30.12.1899 shows no date; serial 0
    // is both and shows as 00:00:00. Text passes through unchanged, its point included.
    expectTexts({
        {Value(), ""},
        {Value::fromBool(true), "Wahr"},
        {Value::fromBool(false), "Falsch"},
        {Value::fromInt16(-32768), "-32768"},
        {Value::fromInt32(123456), "123456"},
        {Value::fromDouble(1.5), "1,5"},
        {Value::fromDouble(100), "100"},
        {Value::fromDouble(0.1 + 0.2), "0,3"},
        {Value::fromDouble(-0.0), "0"},
        {Value::fromDouble(1.0 / 3), "0,333333333333333"},
        {Value::fromDouble(2.0 / 3), "0,666666666666667"},
        {Value::fromDouble(123456789012345), "123456789012345"},
        {Value::fromDouble(999999999999999.9), "1E+15"},
        {Value::fromDouble(1e15), "1E+15"},
        {Value::fromDouble(1.25e15), "1,25E+15"},
        {Value::fromDouble(1e40), "1E+40"},
        {Value::fromDouble(1e100), "1E+100"},
        {Value::fromDouble(0.0001), "0,0001"},
        {Value::fromDouble(0.00012), "0,00012"},
        {Value::fromDouble(0.00001), "1E-05"},
        {Value::fromDouble(1.5e-7), "1,5E-07"},
        {Value::fromDouble(-2.5e-10), "-2,5E-10"},
        {Value::fromSingle(0.1f), "0,1"},
        {Value::fromSingle(2.675f), "2,675"},
        {Value::fromSingle(1.0f / 3), "0,3333333"},
        {Value::fromSingle(1234567.0f), "1234567"},
        {Value::fromSingle(12345678.0f), "1,234568E+07"},
        {Value::fromSingle(0.00001f), "1E-05"},
        {date(2003, 3, 12), "12.03.2003"},
        {date(2003, 3, 12, 14, 5, 30), "12.03.2003 14:05:30"},
        {date(1899, 12, 30, 14, 5, 30), "14:05:30"},
        {Value::fromDate({0}), "00:00:00"},
        {Value::fromDate({-1.25}), "29.12.1899 06:00:00"},
        {text("1.5 bleibt"), "1.5 bleibt"},
    });
}

// The English date keeps the day first, so 12 March 2003 is 12/03/2003. The exponent form has the
// same shape as in German and differs only in the decimal separator.
TEST(ToText, EnglishNumbersDatesAndWords)
{
    LocaleScope english(UserLocale::english());
    expectTexts({
        {Value::fromBool(true), "True"},
        {Value::fromBool(false), "False"},
        {Value::fromDouble(-1.5), "-1.5"},
        {Value::fromDouble(1.5e-7), "1.5E-07"},
        {Value::fromDouble(1e40), "1E+40"},
        {Value::fromSingle(12345678.0f), "1.234568E+07"},
        {date(2003, 3, 12), "12/03/2003"},
        {date(2003, 3, 12, 14, 5, 30), "12/03/2003 14:05:30"},
        {date(1899, 12, 30, 0, 0, 1), "00:00:01"},
    });
}

// Non-finite numbers have no text that parseNumber would read back, as it refuses "inf" and "nan".
// They raise Overflow, for Single as for Double, while Null raises its own error.
TEST(ToText, RefusesNullAndNeverWritesNonFiniteNumbers)
{
    EXPECT_EQ(errorNumberOf([] { platform::toText(Value::null()); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { platform::toText(Value::fromDouble(NaN)); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { platform::toText(Value::fromDouble(-Infinity)); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { platform::toText(Value::fromSingle(std::numeric_limits<float>::infinity())); }),
              err::Overflow);
}

// The comparison is exact, so the numbers chosen need no more than the 15 significant digits that
// toText writes. A value such as 0.1 + 0.2 would not do here: it is written as 0,3 and reads back
// as a different double.
TEST(ToText, NumbersReadBackUnderTheSameLocale)
{
    for (const UserLocale& locale : {UserLocale::german(), UserLocale::english()}) {
        LocaleScope scope(locale);
        for (double d : {0.1, -1234.5678, 1.5e-7, 3.0e38, 123456789012345.0}) {
            const QString written = platform::toText(Value::fromDouble(d));
            EXPECT_EQ(platform::parseNumber(written), d) << written.toStdString();
        }
    }
}

// ---- dates ----------------------------------------------------------------------------------

TEST(DateTime, SerialCountsDaysFromTheOriginWithTheTimeAsFraction)
{
    struct Case {
        Value::DateTime d;
        double serial;
    };
    // 14:05:30 is 14 * 3600 + 5 * 60 + 30 = 50730 seconds, divided by the 86400 of a day. Before
    // the origin the time still counts as a positive amount but is written behind the negative
    // day: 6:00 on 29 December 1899 is day -1 and a quarter, giving -1.25 and not -0.75.
    const std::vector<Case> cases{
        {makeDateTime(1899, 12, 30), 0},
        {makeDateTime(1900, 1, 1), 2},
        {makeDateTime(2003, 3, 12), 37692},
        {makeDateTime(2004, 2, 29), 38046},
        {makeDateTime(1899, 12, 30, 14, 5, 30), 50730.0 / 86400},
        {makeDateTime(2003, 3, 12, 12), 37692.5},
        {makeDateTime(1899, 12, 29, 6), -1.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.d.serial, c.serial);
    // Compares with a written-out number as well, independent of the division in the table. 50730
    // / 86400 is 0.5871527777..., about 8e-9 from the literal and so within the tolerance.
    EXPECT_NEAR(makeDateTime(1899, 12, 30, 14, 5, 30).serial, 0.58715277, 1e-8);
}

TEST(DateTime, MakeRefusesImpossibleValues)
{
    // Each call has one part out of range: 2003 is no leap year, and 24 hours, 60 minutes or 60
    // seconds are not carried over into the next unit.
    for (const auto& call : std::vector<std::function<void()>>{
             [] { makeDateTime(2003, 2, 29); },
             [] { makeDateTime(2003, 2, 31); },
             [] { makeDateTime(2003, 13, 1); },
             [] { makeDateTime(2003, 3, 12, 24); },
             [] { makeDateTime(2003, 3, 12, 0, 60); },
             [] { makeDateTime(2003, 3, 12, 0, 0, 60); },
         })
        EXPECT_EQ(errorNumberOf(call), err::TypeMismatch);
}

TEST(DateTime, IsoTextRoundsToTheNearestSecond)
{
    struct Case {
        double serial;
        const char* date;
        const char* time;
    };
    // Serials between two seconds go to the nearer one: 50729.6 and 50730.4 both show 14:05:30.
    // The serial 37692.9999999 lies less than a hundredth of a second before midnight, so the time
    // becomes 00:00:00 and the date has to move on to 13 March with it. If only one of the two
    // functions rounded, date and time would be a day apart.
    const std::vector<Case> cases{
        {37692, "2003-03-12", "00:00:00"},
        {37692 + 50730.0 / 86400, "2003-03-12", "14:05:30"},
        {37692 + 50729.6 / 86400, "2003-03-12", "14:05:30"},
        {37692 + 50730.4 / 86400, "2003-03-12", "14:05:30"},
        {37692.9999999, "2003-03-13", "00:00:00"},
        {-1.25, "1899-12-29", "06:00:00"},
        {0.25, "1899-12-30", "06:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::isoDate({c.serial}), QString::fromUtf8(c.date)) << c.serial;
        EXPECT_EQ(platform::isoTime({c.serial}), QString::fromUtf8(c.time)) << c.serial;
    }
}

TEST(DateTime, ParsesTheIsoFormsOnly)
{
    struct Case {
        const char* text;
        std::optional<Value::DateTime> expected;
    };
    // Accepted are a date, a time with seconds, or both with a blank between them, each part in
    // its full number of digits. A time alone falls on the origin day, 30 December 1899. The local
    // form, a "T" as the divider and impossible dates give an empty optional.
    const std::vector<Case> cases{
        {"2003-03-12", makeDateTime(2003, 3, 12)},
        {"14:05:30", makeDateTime(1899, 12, 30, 14, 5, 30)},
        {"2003-03-12 14:05:30", makeDateTime(2003, 3, 12, 14, 5, 30)},
        {"2004-02-29", makeDateTime(2004, 2, 29)},
        {"2003-02-29", {}},
        {"2003-3-12", {}},
        {"12.03.2003", {}},
        {"2003-03-12T14:05:30", {}},
        {"24:00:00", {}},
        {"14:05", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::parseIsoDateTime(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// A refused text can be written with {} alone, since TypeMismatch is the default; only cases with
// another error name it. The error is not looked at when a date is expected.
struct DateCase {
    Value input;
    std::optional<Value::DateTime> expected; // nullopt: the error below
    int error = err::TypeMismatch;
};

void expectDates(const std::vector<DateCase>& cases)
{
    for (const auto& c : cases) {
        const QString shown = c.input.kind() == Value::Kind::Text ? c.input.text() : QString();
        Value::DateTime result;
        const int error = errorNumberOf([&] { result = platform::toDate(c.input); });
        if (c.expected) {
            EXPECT_EQ(error, 0) << shown.toStdString();
            // The time of day is a binary fraction that may differ in its last bits with the way
            // it was computed, so this comparison allows a few units in the last place.
            EXPECT_DOUBLE_EQ(result.serial, c.expected->serial) << shown.toStdString();
        } else {
            EXPECT_EQ(error, c.error) << shown.toStdString();
        }
    }
}

// Two-digit years up to 29 belong to 2000 and those from 30 to 1900, so 29 gives 2029 and 30 gives
// 1930. The year is completed before the day is checked: 29.02.00 is valid because 2000 is a leap
// year. Day, month and time parts may have one digit, but a three-digit year or minute is refused,
// as is an hour without minutes. The text "37692" is no date, although a number of that value is.
TEST(ToDate, GermanShortFormsIsoFormsAndTheCenturyPivot)
{
    LocaleScope german(UserLocale::german());
    expectDates({
        {text("12.03.2003"), makeDateTime(2003, 3, 12)},
        {text(" 12.03.03 "), makeDateTime(2003, 3, 12)},
        {text("1.3.03"), makeDateTime(2003, 3, 1)},
        {text("01.01.00"), makeDateTime(2000, 1, 1)},
        {text("12.03.29"), makeDateTime(2029, 3, 12)},
        {text("12.03.30"), makeDateTime(1930, 3, 12)},
        {text("31.12.99"), makeDateTime(1999, 12, 31)},
        {text("29.02.2004"), makeDateTime(2004, 2, 29)},
        {text("29.02.00"), makeDateTime(2000, 2, 29)},
        {text("12.03.2003 14:05"), makeDateTime(2003, 3, 12, 14, 5)},
        {text("12.03.03 14:05:30"), makeDateTime(2003, 3, 12, 14, 5, 30)},
        {text("14:05:30"), makeDateTime(1899, 12, 30, 14, 5, 30)},
        {text("9:05"), makeDateTime(1899, 12, 30, 9, 5)},
        {text("10:5"), makeDateTime(1899, 12, 30, 10, 5)},
        {text("10:05:7"), makeDateTime(1899, 12, 30, 10, 5, 7)},
        {text("7:3:9"), makeDateTime(1899, 12, 30, 7, 3, 9)},
        {text("12.03.03 8:5"), makeDateTime(2003, 3, 12, 8, 5)},
        {text("2003-03-12"), makeDateTime(2003, 3, 12)},
        {text("2003-03-12 14:05:30"), makeDateTime(2003, 3, 12, 14, 5, 30)},
        {text("29.02.2003"), {}},
        {text("31.02.03"), {}},
        {text("32.01.03"), {}},
        {text("12.13.03"), {}},
        {text("12/03/03"), {}},
        {text("12.03.003"), {}},
        {text("12.03"), {}},
        {text("25:00"), {}},
        {text("14:60"), {}},
        {text("14:05:61"), {}},
        {text("14:005"), {}},
        {text("14:5:"), {}},
        {text("14::5"), {}},
        {text("12.03.03 14"), {}},
        {text(""), {}},
        {text("heute"), {}},
        {text("37692"), {}},
        {text("2003-02-30"), {}},
    });
}

// Day and month keep the German order, only the separator changes, so 12/03/03 is 12 March.
// Numbers are taken as serials: 37692.5 is noon on 12 March 2003, and an empty Value counts as 0,
// the origin day. A serial of 1e10 days is beyond the dates supported and raises Overflow, as NaN
// does.
TEST(ToDate, EnglishShortFormsAndOtherKinds)
{
    LocaleScope english(UserLocale::english());
    expectDates({
        {text("12/03/03"), makeDateTime(2003, 3, 12)},
        {text("12/03/2003 14:05:30"), makeDateTime(2003, 3, 12, 14, 5, 30)},
        {text("12.03.03"), {}},
        {Value::fromDate(makeDateTime(2003, 3, 12)), makeDateTime(2003, 3, 12)},
        {Value::fromDouble(37692.5), makeDateTime(2003, 3, 12, 12)},
        {Value::fromInt32(2), makeDateTime(1900, 1, 1)},
        {Value(), makeDateTime(1899, 12, 30)},
        {Value::null(), {}, err::InvalidUseOfNull},
        {Value::fromDouble(1e10), {}, err::Overflow},
        {Value::fromDouble(NaN), {}, err::Overflow},
    });
}

// ---- locale ---------------------------------------------------------------------------------

TEST(UserLocale, FromSystemFollowsTheSystemLocale)
{
    // A system locale without a convention (C) counts as German.
    const UserLocale system = UserLocale::fromSystem();
    // The expected separator depends on the machine running the test, so it is looked up through
    // QLocale here instead of being fixed.
    const bool named = QLocale::system().language() != QLocale::C;
    EXPECT_EQ(system.decimalSeparator, named ? QLocale::system().decimalPoint().front() : QLatin1Char(','));
    EXPECT_FALSE(system.language.isEmpty());
    // A letter or digit as separator could not be told from the parts of a date or time it
    // divides.
    EXPECT_FALSE(system.dateSeparator.isLetterOrNumber());
    EXPECT_FALSE(system.timeSeparator.isLetterOrNumber());
}

TEST(UserLocale, IsOneProcessWideSetting)
{
    {
        // The inner block ends this scope before the last check. Its destructor restores the
        // earlier locale at the closing brace; without the block, English would still be in force
        // below.
        LocaleScope english(UserLocale::english());
        EXPECT_EQ(platform::userLocale().decimalSeparator, QLatin1Char('.'));
        // toText is given no locale, so the point in its result shows that it reads the shared
        // setting.
        EXPECT_EQ(platform::toText(Value::fromDouble(0.5)), "0.5");
    }
    EXPECT_EQ(platform::userLocale().language, "de"); // the test main's choice is back
}

} // namespace

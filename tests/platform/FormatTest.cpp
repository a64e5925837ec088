/*
 * Checks the text that platform::format gives for a number or a Value under a pattern, in the
 * German and the English locale. Each table test first sets a LocaleScope, because the expected
 * separators, and which texts count as numbers or dates, depend on it. It then hands its cases to
 * expectNumbers or expectValues, and both end in the one comparison loop of expectFormats.
 * Non-finite numbers have no expected text, so their test looks at the raised error number
 * instead.
 */
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"

#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using platform::makeDateTime;
using platform::UserLocale;
using platform::Value;

namespace {

// A number (format(double, …)) or a value (format(Value, …)), its pattern and the text expected.
template <typename Input>
struct FormatCase {
    Input input;
    const char* pattern;
    const char* expected;
};

// Input cannot be deduced from a braced list of cases, so the tests call the two wrappers below,
// which fix the type and with it the overload of format.
template <typename Input>
void expectFormats(const std::vector<FormatCase<Input>>& cases)
{
    // EXPECT_EQ lets the loop go on after a failure, so one run shows every wrong case of a table;
    // the message names the pattern because the cases have no names.
    for (const auto& c : cases)
        EXPECT_EQ(platform::format(c.input, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << "pattern " << c.pattern << ", expected " << c.expected;
}

void expectNumbers(const std::vector<FormatCase<double>>& cases) { expectFormats(cases); }
void expectValues(const std::vector<FormatCase<Value>>& cases) { expectFormats(cases); }

// The time defaults to midnight, a whole serial number; noon adds a half, so 12 March 2003 at
// 12:00 is 37692.5.
Value date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return Value::fromDate(makeDateTime(y, m, d, hh, mm, ss));
}

Value text(const char* t) { return Value::fromText(QString::fromUtf8(t)); }

// Halves round away from zero on the decimal digits the value shows (15 significant digits for
// a Double, 7 for a Single), not on its binary value: 2.675 is stored as 2.67499999…
TEST(FormatNumber, GermanFixedDecimals)
{
    LocaleScope german(UserLocale::german());
    // 0.5 and 2.5 give 1 and 3, which rules out rounding to the even digit. The minus sign stays
    // only if a digit other than zero is left: -0.004 gives "0,00", but -0.005 gives "-0,01".
    expectNumbers({
        {2.675, "0.00", "2,68"},
        {2.665, "0.00", "2,67"},
        {1.005, "#0.00", "1,01"},
        {12.25, "0.00", "12,25"},
        {1.5, "0.00", "1,50"},
        {0.5, "0", "1"},
        {1.5, "#0", "2"},
        {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},
        {0.05, "#0.0", "0,1"},
        {99.95, "#0.0", "100,0"},
        {9.995, "#0.00", "10,00"},
        {999.9996, "#0.000", "1000,000"},
        {0.0005, "#0.000", "0,001"},
        {0.00049, "#0.000", "0,000"},
        {0, "#0.000", "0,000"},
        {-0.0, "0.00", "0,00"},
        {-0.4, "0", "0"},
        {-0.004, "0.00", "0,00"},
        {-0.005, "0.00", "-0,01"},
        {-1e-20, "#0.0", "0,0"},
        {1234567.891, "####0", "1234568"},
        {1234567.891, "#0.00", "1234567,89"},
        {37, "####0", "37"},
        {1e20, "0", "100000000000000000000"},
    });
}

TEST(FormatNumber, EnglishFixedDecimalsWithoutGroupSeparators)
{
    LocaleScope english(UserLocale::english());
    expectNumbers({
        {2.675, "0.00", "2.68"},
        {-1.25, "#0.0", "-1.3"},
        {1234.5, "#0.00", "1234.50"},
        {0.1, "#0.000", "0.100"},
        {-0.04, "#0.0", "0.0"},
    });
}

// The error must be raised by format itself; errorNumberOf turns it into a number to compare, so a
// call that returned some text would fail here.
TEST(FormatNumber, RefusesNonFiniteNumbers)
{
    for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(errorNumberOf([d] { platform::format(d, QStringLiteral("0.00")); }), platform::err::Overflow) << d;
}

// Null and empty values give empty text even where the pattern demands zeros. True counts as -1
// and a date as its serial number. Text is formatted only if it reads as a number in the locale,
// otherwise it comes back unchanged. 1E40 shows zeros after its significant digits, not the digits
// of its binary value.
TEST(FormatValue, GermanNumberPatternsByKind)
{
    LocaleScope german(UserLocale::german());
    expectValues({
        {Value::null(), "0.00", ""},
        {Value(), "0.00", ""},
        {Value::fromSingle(2.675f), "0.00", "2,68"},
        {Value::fromSingle(0.1f), "#0.000", "0,100"},
        {Value::fromSingle(-0.125f), "#0.00", "-0,13"},
        {Value::fromDouble(2.675), "0.00", "2,68"},
        {Value::fromInt16(7), "0.00", "7,00"},
        {Value::fromInt32(-32769), "#0", "-32769"},
        {Value::fromBool(true), "0", "-1"},
        {date(2003, 3, 12, 12), "#0.0", "37692,5"},
        {text("1,5"), "0.00", "1,50"},
        {text(" -2,675 "), "#0.00", "-2,68"},
        {text("abc"), "0.00", "abc"},
        {text("1.5"), "0.00", "1.5"}, // not a German number: left as it is
        {text(""), "#0", ""},
        {text("1E40"), "#0", "10000000000000000000000000000000000000000"},
        {text("1,5E-40"), "0.00", "0,00"},
        {Value::fromDouble(1.5), "", "1,5"}, // no pattern: the general text
    });
}

// In "dd/mm/yy" and "hh:mm:ss" the separators are the locale's; "dd.mm.yy" always has points.
TEST(FormatValue, GermanDatePatterns)
{
    // Times round to the nearest second before they are split into fields: 14:05:29 plus 0.6
    // seconds shows 14:05:30, and 37692.9999999, under a hundredth of a second before midnight,
    // already shows the 13th. Serial 0 is 30 December 1899, so 0.25 is six o'clock on that day.
    // Impossible dates such as 31.02.03 stay as they are.
    LocaleScope german(UserLocale::german());
    const Value measured = date(2003, 3, 12, 14, 5, 30);
    expectValues({
        {measured, "dd/mm/yy", "12.03.03"},
        {measured, "dd.mm.yy", "12.03.03"},
        {measured, "hh:mm:ss", "14:05:30"},
        {measured, "hh:mm", "14:05"},
        {date(1930, 1, 2), "dd/mm/yy", "02.01.30"},
        {date(2000, 2, 29), "dd/mm/yy", "29.02.00"},
        {Value::fromDate({makeDateTime(2003, 3, 12, 14, 5, 29).serial + 0.6 / 86400}), "hh:mm:ss", "14:05:30"},
        {Value::fromDate({37692.9999999}), "dd/mm/yy", "13.03.03"},
        {Value::fromDouble(37692.5), "dd/mm/yy", "12.03.03"},
        {Value::fromDouble(0.25), "hh:mm:ss", "06:00:00"},
        {Value::fromDouble(0.25), "dd/mm/yy", "30.12.99"},
        {text("12.03.2003"), "dd/mm/yy", "12.03.03"},
        {text("12.03.03 14:05:30"), "hh:mm", "14:05"},
        {text("14:05:30"), "hh:mm", "14:05"},
        {text("2003-03-12"), "dd.mm.yy", "12.03.03"},
        {text("37692"), "dd/mm/yy", "12.03.03"},
        {text("31.02.03"), "dd/mm/yy", "31.02.03"},
        {text("kein Datum"), "hh:mm:ss", "kein Datum"},
        {Value::null(), "dd/mm/yy", ""},
    });
}

// Text with slashes is read day first: "12/03/2003" read month first would come out as "03/12/03".
// A date with points is no date here and keeps even its four-digit year.
TEST(FormatValue, EnglishDatePatterns)
{
    LocaleScope english(UserLocale::english());
    const Value measured = date(2003, 3, 12, 14, 5, 30);
    expectValues({
        {measured, "dd/mm/yy", "12/03/03"},
        {measured, "dd.mm.yy", "12.03.03"},
        {measured, "hh:mm:ss", "14:05:30"},
        {text("12/03/2003"), "dd/mm/yy", "12/03/03"},
        {text("12.03.2003"), "dd/mm/yy", "12.03.2003"},
        {text("1.5"), "0.00", "1.50"},
    });
}

} // namespace

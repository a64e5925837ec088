/*
 * Turns text into doubles and doubles into text, using the user's decimal separator. Both readers
 * go through parseStrict, which rebuilds the text in the plain form std::from_chars takes and
 * reports a status; one reader answers nothing for a bad number, the other raises an error chosen
 * by the status. Both writers refuse infinity and NaN, then let roundedDigits reduce a nonzero
 * magnitude to decimal digits and an exponent, and place sign, zeros and separator around these.
 * That layout works on decimal digits alone, so it adds no binary rounding.
 */
#include "platform/NumberText.h"

#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace platform {

namespace {

enum class NumberStatus { Valid, Malformed, OutOfRange };

struct ParsedNumber {
    NumberStatus status = NumberStatus::Malformed;
    double value = 0;
};

// Reads a run of digits starting at pos into out and returns how many there were.
int takeDigits(const QString& text, qsizetype& pos, std::string& out)
{
    int count = 0;
    for (; pos < text.size() && isAsciiDigit(text[pos]); ++pos, ++count)
        out += static_cast<char>(text[pos].unicode());
    return count;
}

// Digits before the first significant one tell an underflow (the value is as good as 0) from an
// overflow when the number does not fit a double.
bool exceedsOne(const std::string& integerDigits, const std::string& fractionDigits, long exponent)
{
    // The power of ten of the first significant digit, plus the exponent, decides: "0012" gives 4
    // - 2 - 1 = 1, and "1E400" gives 0 + 400, an overflow.
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    if (firstNonZero != std::string::npos)
        return static_cast<long>(integerDigits.size() - firstNonZero) - 1 + exponent > 0;
    // With no significant integer digit the power is negative: "0.005" has two leading zeros,
    // which gives -3.
    const auto leadingZeros = fractionDigits.find_first_not_of('0');
    return -static_cast<long>(leadingZeros) - 1 + exponent > 0;
}

ParsedNumber parseStrict(const QString& input)
{
    const QString text = input.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
        negative = text[pos++] == QLatin1Char('-');

    std::string integerDigits;
    std::string fractionDigits;
    int digits = takeDigits(text, pos, integerDigits);
    if (pos < text.size() && text[pos] == userLocale().decimalSeparator) {
        ++pos;
        digits += takeDigits(text, pos, fractionDigits);
    }
    // One digit on either side of the separator is enough, so "5." and ".5" pass where the
    // separator is a point, while a lone sign or separator does not.
    if (digits == 0)
        return {};

    long exponent = 0;
    if (pos < text.size() && (text[pos] == QLatin1Char('E') || text[pos] == QLatin1Char('e'))) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
            negativeExponent = text[pos++] == QLatin1Char('-');
        std::string exponentDigits;
        if (takeDigits(text, pos, exponentDigits) == 0)
            return {};
        for (char c : exponentDigits)
            if (exponent < 100000) // far beyond any double; saturate instead of wrapping
                exponent = exponent * 10 + (c - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left over, such as a second separator or a blank inside the number, makes the whole
    // text malformed.
    if (pos != text.size())
        return {};

    // std::from_chars expects a point whatever the locale, so the text is rebuilt: "1,5E+3" under
    // a decimal comma becomes "1.5e3", and a missing integer part becomes 0. The sign stays out
    // and is applied at the end.
    std::string normalised = (integerDigits.empty() ? std::string("0") : integerDigits);
    if (!fractionDigits.empty())
        normalised += '.' + fractionDigits;
    normalised += 'e' + std::to_string(exponent);

    double magnitude = 0;
    const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        if (exceedsOne(integerDigits, fractionDigits, exponent))
            return {NumberStatus::OutOfRange, 0};
        // Too small for a double counts as a valid 0, so "1E-400" is read and not refused.
        magnitude = 0;
    } else if (error != std::errc() || end != normalised.data() + normalised.size() || !std::isfinite(magnitude)) {
        return {NumberStatus::OutOfRange, 0};
    }
    return {NumberStatus::Valid, negative ? -magnitude : magnitude};
}

// A magnitude rounded to a number of significant digits: digits "d[ddd]" without trailing zeros,
// the value being d.ddd × 10^exponent.
struct DecimalDigits {
    std::array<char, 24> digits{};
    qsizetype count = 0;
    int exponent = 0;
    QLatin1String text() const { return {digits.data(), count}; }
};

// The magnitude must be finite and not negative, and significant at least 1. 1234.5 at 3 digits is
// written as "1.23e+03" and gives digits "123" with exponent 3.
DecimalDigits roundedDigits(double magnitude, int significant)
{
    char buffer[40]; // "1.50000000000000e-07" at most 17 significant digits
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), magnitude, std::chars_format::scientific, significant - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    DecimalDigits rounded;
    for (char c : scientific.substr(0, e))
        if (c != '.')
            rounded.digits[rounded.count++] = c;
    // At least one digit stays, as callers take the first one unasked.
    while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0')
        --rounded.count;
    // std::from_chars reads a minus but refuses a plus, so only the plus is skipped.
    const std::string_view exponentText = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), rounded.exponent);
    return rounded;
}

// Must run before roundedDigits, which looks for the 'e' that infinity and NaN do not have in
// their text. NaN raises the same overflow error.
void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(err::Overflow);
}

} // namespace

// Digits of other scripts do not count, which lets takeDigits narrow each character to a char
// without loss.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Malformed and out of range both come back as no value; a caller that must tell them apart uses
// numberFromText.
std::optional<double> parseNumber(const QString& text)
{
    const ParsedNumber parsed = parseStrict(text);
    if (parsed.status != NumberStatus::Valid)
        return std::nullopt;
    return parsed.value;
}

double numberFromText(const QString& text)
{
    const ParsedNumber parsed = parseStrict(text);
    switch (parsed.status) {
    case NumberStatus::Valid:
        return parsed.value;
    case NumberStatus::OutOfRange:
        throw RuntimeError(err::Overflow);
    case NumberStatus::Malformed:
        break;
    }
    throw RuntimeError(err::TypeMismatch);
}

QString generalNumberText(double value, int significant)
{
    requireFinite(value);
    // Negative zero also compares equal to 0, so it shows no sign.
    if (value == 0)
        return QStringLiteral("0");
    const DecimalDigits rounded = roundedDigits(std::fabs(value), significant);
    const QLatin1String digits = rounded.text();
    const int exponent = rounded.exponent;
    const QChar separator = userLocale().decimalSeparator;
    // Written into a buffer and copied once: every number cell of an imported or refreshed grid
    // passes through here.
    std::array<QChar, 48> buffer;
    auto end = buffer.begin();
    const auto put = [&end](QChar c) { *end++ = c; };
    const auto putDigits = [&put](QLatin1String part) {
        for (char c : part)
            put(QLatin1Char(c));
    };
    const auto putZeros = [&put](qsizetype count) {
        for (; count > 0; --count)
            put(QLatin1Char('0'));
    };
    if (value < 0)
        put(QLatin1Char('-'));
    // The exponent is the one after rounding: 9999999.6 at 7 digits rounds up to 1 with exponent 7
    // and so shows as "1E+07".
    if (exponent >= significant || exponent < -4) {
        putDigits(digits.left(1));
        if (digits.size() > 1) {
            put(separator);
            putDigits(digits.mid(1));
        }
        put(QLatin1Char('E'));
        put(QLatin1Char(exponent < 0 ? '-' : '+'));
        char exponentDigits[8];
        const char* exponentEnd =
            std::to_chars(std::begin(exponentDigits), std::end(exponentDigits), std::abs(exponent)).ptr;
        // Pads the exponent to two digits; for three digits the count is negative and nothing is
        // added.
        putZeros(2 - (exponentEnd - exponentDigits));
        putDigits(QLatin1String(exponentDigits, exponentEnd));
    } else if (exponent >= 0) {
        const qsizetype integerLength = exponent + 1;
        putDigits(digits.left(integerLength));
        // Restores the trailing zeros roundedDigits dropped: 1200 arrives as "12" with exponent 3,
        // so two zeros follow. A negative count adds none.
        putZeros(integerLength - digits.size());
        if (digits.size() > integerLength) {
            put(separator);
            putDigits(digits.mid(integerLength));
        }
    } else {
        put(QLatin1Char('0'));
        put(separator);
        // 0.00012 arrives as "12" with exponent -4, so three zeros come between the separator and
        // the digits.
        putZeros(-exponent - 1);
        putDigits(digits);
    }
    return QString(buffer.data(), end - buffer.begin());
}

QString fixedNumberText(double value, int significant, int decimals)
{
    requireFinite(value);
    QString digits = QStringLiteral("0");
    // The number of digits before the decimal separator; it must move along whenever digits are
    // put in front.
    qsizetype pointPosition = 1;
    if (value != 0) {
        const DecimalDigits rounded = roundedDigits(std::fabs(value), significant);
        digits = rounded.text();
        pointPosition = rounded.exponent + 1;
    }
    // Below 1 the zeros are written out so that one integer digit exists: 0.005 is "5" with
    // position -2 and becomes "0005" with position 1.
    if (pointPosition < 1) {
        digits.prepend(QString(1 - pointPosition, QLatin1Char('0')));
        pointPosition = 1;
    }
    // Index of the first digit to drop, so decimals must not be negative. The padding makes sure
    // that digit exists even when the value has fewer decimals.
    const qsizetype kept = pointPosition + decimals;
    digits = digits.leftJustified(kept + 1, QLatin1Char('0'));
    const bool roundUp = digits[kept] >= QLatin1Char('5');
    digits.truncate(kept);
    if (roundUp) {
        // The carry runs left through the nines. 9.996 at 2 decimals keeps "999", which turns to
        // "000"; the carry then leaves the front, giving "1000" with position 2, or "10.00".
        qsizetype i = kept - 1;
        for (; i >= 0 && digits[i] == QLatin1Char('9'); --i)
            digits[i] = QLatin1Char('0');
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointPosition;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
        }
    }

    QString integerPart = digits.left(pointPosition);
    while (integerPart.size() > 1 && integerPart.startsWith(QLatin1Char('0')))
        integerPart.remove(0, 1);
    // Judged on the rounded digits, so -0.001 at 2 decimals shows "0.00" without a minus.
    const bool showsZero = std::none_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    QString text = value < 0 && !showsZero ? QStringLiteral("-") : QString();
    text += integerPart;
    if (decimals > 0)
        text += userLocale().decimalSeparator + digits.mid(pointPosition);
    return text;
}

} // namespace platform

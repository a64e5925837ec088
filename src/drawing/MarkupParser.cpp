/*
 * Splits a mark-up text into runs that carry a font number and a shift, ready for drawing in
 * order. The parse loop moves a position through the text: plain text up to the next brace becomes
 * one run, then the group there is read as code, comma, count and closing brace. A fault ends the
 * loop but keeps the runs already made. The measuring text is made separately by cutting the
 * groups out, so a faulty text still has one.
 */
#include "drawing/MarkupParser.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <array>

namespace drawing {

namespace {

struct Style {
    int font;
    MarkupShift shift;
};

// An s group or an unlisted code keeps the font of the run before it, or 0 where there is none.
Style styleOf(const QString& code, int previousFont)
{
    if (code.isEmpty() || code == u"c")
        return {2, MarkupShift::None};
    if (code == u"g")
        return {3, MarkupShift::GreekRaise};
    if (code == u"t")
        return {4, MarkupShift::Subscript};
    if (code == u"h")
        return {4, MarkupShift::Superscript};
    if (code == u"gt")
        return {5, MarkupShift::Subscript};
    if (code == u"gh")
        return {5, MarkupShift::Superscript};
    if (code == u"s")
        return {previousFont, MarkupShift::PointSymbol};
    return {previousFont, MarkupShift::None};
}

// The count of a group: a whole number of 16 bits that is not negative, or the number of the
// run-time error it raises.
int readCount(const QString& countText, int& fault)
{
    // Conversion errors become a number instead of leaving parse, which would lose the runs
    // collected so far. The 0 returned with a fault is no count, so the caller tests the fault
    // first.
    try {
        const int count = platform::toInt16(platform::Value::fromText(countText));
        if (count >= 0)
            return count;
        fault = platform::err::InvalidProcedureCall;
    } catch (const platform::RuntimeError& e) {
        fault = e.number();
    }
    return 0;
}

} // namespace

QChar MarkupParser::ansiCharacter(int code)
{
    // Windows-1252 differs from Latin-1 only between 0x80 and 0x9F; its gaps keep their code.
    static const std::array<char16_t, 32> high{u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š',
                                               u'‹', u'Œ', 0x8D, u'Ž', 0x8F, 0x90, u'‘', u'’', u'“', u'”', u'•',
                                               u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ'};
    if (code >= 0x80 && code <= 0x9F)
        return QChar(high[code - 0x80]);
    return QChar(char16_t(code));
}

QString MarkupParser::measuringText(const QString& text)
{
    QString measuring = text;
    // Cuts from an opening brace to the next closing one, so "a{h,2}bc" measures as "abc"; an
    // opening brace without a partner stays in the text.
    for (;;) {
        const auto open = measuring.indexOf(u'{');
        if (open < 0)
            break;
        const auto close = measuring.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        measuring.remove(open, close - open + 1);
    }
    return measuring;
}

QString MarkupParser::withPowerOfTen(const QString& text)
{
    if (!platform::parseNumber(text))
        return text;
    const auto e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e < 0)
        return text;
    // Everything after the E is raised, sign and leading zeros included: in "1.5E-03" the E is at
    // 3 and the length is 7, so the count is 7 - 3 - 1 = 3.
    const auto after = text.size() - e - 1;
    return text.left(e) + QStringLiteral("*10{h,") + QString::number(after) + u'}' + text.mid(e + 1);
}

MarkupText MarkupParser::parse(const QString& text)
{
    MarkupText result;
    result.measuringText = measuringText(text);
    const auto length = text.size();
    qsizetype p = 0;
    bool afterPlain = false;
    int previousFont = 0;

    auto add = [&](MarkupRun run) {
        previousFont = run.font;
        result.runs.push_back(std::move(run));
    };

    while (p < length) {
        const auto open = text.indexOf(u'{', p);
        if (open < 0) {
            add({QString(), true, text.mid(p), 2, MarkupShift::None});
            break;
        }
        if (!afterPlain && open > p) {
            add({QString(), true, text.mid(p, open - p), 2, MarkupShift::None});
            p = open;
            afterPlain = true;
            continue;
        }
        afterPlain = false;
        const auto comma = text.indexOf(u',', open + 1);
        if (comma < 0)
            break; // a group without a comma ends the text quietly
        const auto close = text.indexOf(u'}', open + 1);
        // A group closed before its comma is a fault: "{h}x,y" has its brace at 2 and its comma at
        // 4.
        if (close < 0 || close < comma) {
            result.faultNumber = platform::err::InvalidProcedureCall;
            break;
        }
        const QString code = text.mid(open + 1, comma - open - 1);
        const int count = readCount(text.mid(comma + 1, close - comma - 1), result.faultNumber);
        if (result.faultNumber != 0)
            break;
        const Style style = styleOf(code, previousFont);
        if (code == u"c") {
            if (count > 255) {
                result.faultNumber = platform::err::InvalidProcedureCall;
                break;
            }
            add({code, false, QString(ansiCharacter(count)), style.font, style.shift});
            // The character comes from the number, so nothing after the group is consumed.
            p = close + 1;
        } else {
            // A count beyond the end takes what is left: "{t,5}ab" has length 7, so the end is 7
            // rather than 10 and the run is "ab".
            const auto end = std::min<qsizetype>(close + 1 + count, length);
            add({code, false, text.mid(close + 1, end - close - 1), style.font, style.shift});
            p = end;
        }
    }
    return result;
}

} // namespace drawing

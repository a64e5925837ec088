#pragma once

#include <QString>
#include <vector>

namespace drawing {

// How a segment is lifted or lowered against the line.
enum class MarkupShift { None, GreekRaise, Subscript, Superscript, PointSymbol };

// One segment of a mark-up text: the characters drawn together in one font.
struct MarkupRun {
    QString code;       // the group's code; empty for plain text
    bool plain = false; // text outside every group
    QString text;       // the characters drawn (for "c" the one character of the code)
    int font = 2;       // index into the font table, 0 to 5
    MarkupShift shift = MarkupShift::None;

    bool operator==(const MarkupRun&) const = default;
};

// A mark-up text taken apart: {code,n} groups style the n characters after the group, every
// character counting; "c" inserts the character with code n.
struct MarkupText {
    std::vector<MarkupRun> runs;
    QString measuringText; // the text without its groups, as wide as the drawing
    int faultNumber = 0;   // run-time error raised by faulty mark-up after the runs; 0 when none
};

class MarkupParser {
public:
    static MarkupText parse(const QString& text);
    static QString measuringText(const QString& text);

    // A number written in E-notation drawn as a power of ten: "1.5E-03" gives "1.5*10{h,3}-03".
    // Any other text comes back unchanged.
    static QString withPowerOfTen(const QString& text);

    // The character a code of the Windows ANSI code page stands for.
    static QChar ansiCharacter(int code);
};

} // namespace drawing

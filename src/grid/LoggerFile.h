#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace grid {

// One measuring channel of a logger import configuration.
struct LoggerChannel {
    QString column;                 // the import key of the grid column it fills
    std::optional<double> position; // field of a record or line of a block, from 0; none: not read
    QString prefix;                 // as many leading characters as it has are cut off the value
    QString suffix;                 // as many trailing characters as it has are cut off
    float factor = 1;               // the value's multiplier
};

// A named configuration of the logger import: how a logger's text file is laid out and which of
// its fields or lines hold which channel.
struct LoggerPresets {
    enum class Layout { Lines, SingleLine, Blocks };

    int16_t lineCount = 0;   // fields of a record, or lines of a block
    QString datePattern;     // where "TT", "MM" and "JJ" or "JJJJ" stand in the file's dates
    QString timePattern;     // where "hh", "mm" and "ss" stand in its times
    QString headerCount;     // records, lines or blocks before the data, as stored; empty: none
    QString headerMarker;    // the text that ends the header when no count is given
    QString fieldSeparator;  // empty: the block layout
    QString recordSeparator; // given: all records stand in the first line
    std::vector<LoggerChannel> channels;

    Layout layout() const;
    // A stored separator: "<BLANK>" stands for a space and "<TAB>" for a tab.
    static QString separatorFrom(const QString& stored);
};

// One field of a record, or one line of a block, and the row it goes into, counted from the
// import's start row.
struct LoggerValue {
    int row;
    int position;
    QString text; // without leading and trailing spaces
};

struct LoggerReading {
    std::vector<LoggerValue> values; // in the order read; a later value of a cell replaces an earlier one
    bool regularEnd = false;         // false: the import fails, the values read before still count
};

// Asked about a damaged part of the file with the message to show: true goes on, false ends.
using LoggerQuestion = std::function<bool(const QString& message)>;

// Reads a logger's text file (Windows-1252, lines ending at CR, CR LF or LF) by its presets.
LoggerReading readLoggerFile(const QByteArray& bytes, const LoggerPresets& presets, const LoggerQuestion& goOn);

} // namespace grid

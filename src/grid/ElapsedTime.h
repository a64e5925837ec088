#pragma once

#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace grid {

// Seconds from the first date and time to the second; whole days when only the dates are
// usable; seconds between the times when only they are; otherwise 0.
float ZEITDIFFERENZ(const QString& date1, const QString& time1, const QString& date2, const QString& time2);

// A reading's date and time as read from its texts, for a grid with or without a date and a
// time column; none where the grid lacks the column or the text is no date or time.
struct ReadingMoment {
    bool blank = true; // neither a date nor a time text
    std::optional<platform::Value::DateTime> date;
    std::optional<platform::Value::DateTime> time;
};

// Reads the moments of a grid's readings from their date and clock-time texts ("" where the grid
// lacks the column). The readings of a day share their date, which is read once for the rows
// that repeat its text.
class MomentReader {
public:
    MomentReader(bool hasDateColumn, bool hasTimeColumn);
    ReadingMoment read(const QString& date, const QString& time);

private:
    std::optional<platform::Value::DateTime> dateOf(const QString& text);

    bool hasDateColumn_;
    bool hasTimeColumn_;
    std::optional<QString> lastDateText_; // none before the first date is read
    std::optional<platform::Value::DateTime> lastDate_;
};

// The elapsed-time value of `reading` measured from `reference`: minutes when the grid has a
// time column, days when it has a date column only. None when the cell keeps its text: the
// reading has neither a date nor a time, or both dates are usable but a time is not (the day
// count is no minute value). Moments are read once per row, since a row serves as the reference
// of the rows below.
std::optional<float> elapsedValue(const ReadingMoment& reference, const ReadingMoment& reading, bool hasTimeColumn);

// The row a reading is measured from. Rule -1: the row above; 0: row 1; n > 0: the nearest row
// above whose text in column n differs (`sameText` tells whether two rows hold the same text
// there), row 1 when that search reaches the header row.
int referenceRow(int row, int16_t rule, const std::function<bool(int row, int other)>& sameText);

} // namespace grid

/*
 * Fills gaps in the grid's texts in one forward pass, so that a value completed in one row can
 * serve the rows below it. completeReadings locates the zero reading, picks for each later row the
 * row it copies from, and leaves a missing elapsed time to elapsedTimeFor. Times are read back
 * through minutesIn here and in lacksElapsedTime, so both judge a cell by the same rule.
 */
#include "loadtest/ReadingsCompletion.h"

#include "platform/Conversions.h"
#include "platform/DateText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace loadtest {

namespace {

// A stage's first reading is taken a tenth of a minute after the stage began.
constexpr float FirstElapsedMinutes = 0.1f;

std::optional<double> numberIn(const QString& text) { return platform::parseNumber(text); }

bool isNumber(const QString& text) { return numberIn(text).has_value(); }

bool isDateOrTime(const QString& text) { return platform::parseDateText(text).has_value(); }

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// An elapsed time as the completion reads it back; one that is no number, or none a single
// can hold, counts as no time at all.
float minutesIn(const QString& text)
{
    const std::optional<double> number = numberIn(text);
    // Checked before the cast: converting a double beyond the float range is undefined behaviour.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return 0;
    return static_cast<float>(*number);
}

QString elapsedTimeFor(const ReadingTexts& above, const ReadingTexts& reading, bool followsZeroReading)
{
    // Loads are compared as texts, so 0.08 and 0.080 count as two stages.
    if (followsZeroReading || reading.load != above.load)
        return platform::singleText(FirstElapsedMinutes);
    const float previous = minutesIn(above.elapsed);
    // After 0.1 come 1, 2, 3 and so on; without the test 0.1 would lead to 1.1.
    return previous >= 1 ? platform::singleText(previous + 1) : QStringLiteral("1");
}

} // namespace

std::size_t zeroReadingOf(const std::vector<ReadingTexts>& readings)
{
    const auto firstRead = std::find_if(readings.begin(), readings.end(), [](const ReadingTexts& r) { return r.read; });
    return firstRead == readings.end() ? 0 : static_cast<std::size_t>(firstRead - readings.begin());
}

void completeReadings(std::vector<ReadingTexts>& readings)
{
    const std::size_t zero = zeroReadingOf(readings);
    std::size_t lastRead = zero;
    for (std::size_t r = zero + 1; r < readings.size(); ++r) {
        ReadingTexts& reading = readings[r];
        // With row 1 read, row 2 unread and row 3 read, rows 2 and 3 are both completed from row
        // 1.
        const std::size_t from = reading.read ? lastRead : r - 1;
        const ReadingTexts& above = readings[from];
        if (isBlank(reading.date))
            reading.date = above.date;
        if (isBlank(reading.load))
            reading.load = above.load;
        // Must follow the load: a load still blank would differ from the one above and pass for a
        // new stage.
        if (isBlank(reading.elapsed) && !isNumber(reading.time))
            reading.elapsed = elapsedTimeFor(above, reading, from == zero);
        if (reading.read)
            lastRead = r;
    }
}

bool lacksElapsedTime(const ReadingTexts& reading)
{
    return minutesIn(reading.elapsed) == 0 && !isDateOrTime(reading.date) && !isDateOrTime(reading.time);
}

QString missingElapsedTimeMessage(const QString& runningNumber)
{
    return QStringLiteral("Zeitdifferenz von Messung Nr. ") + runningNumber + QStringLiteral(" muß > 0 sein!");
}

} // namespace loadtest

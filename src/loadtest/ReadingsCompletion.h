#pragma once

#include <QString>
#include <cstddef>
#include <vector>

namespace loadtest {

// The texts of one reading as the readings grid holds them.
struct ReadingTexts {
    QString date;
    QString time; // clock time
    QString load;
    QString elapsed;  // minutes
    bool read = true; // a gauge holds a reading: the row is a moment of the test
};

// Completes the readings after the zero reading, each from the one above it: an empty date and
// an empty load repeat the reading above; a reading with neither an elapsed time nor a clock time
// gets one, 0.1 minutes when it starts a new load stage or follows the zero reading, else one
// minute more than the reading above, at least 1. A row without any gauge reading is no moment of
// the test: the zero reading is the first row that is read (the first row when none is), rows
// above it are left as they are, and a read row is completed from the read row above it, so
// that rows without a reading change nothing of the others; they are completed themselves. Numbers are written in
// the user's notation. A cell that holds a text is never replaced, even one that is no date or
// number (a paste brings it): storing refuses it with its message, so the user sees it.
void completeReadings(std::vector<ReadingTexts>& readings);

// The place of the zero reading among the rows: the first row that is read, the first row when
// none is.
std::size_t zeroReadingOf(const std::vector<ReadingTexts>& readings);

// A reading the evaluation cannot place in time: its elapsed time is 0 (or no number) while it
// has neither a date nor a clock time.
bool lacksElapsedTime(const ReadingTexts& reading);

// The warning for such a reading, naming its running number.
QString missingElapsedTimeMessage(const QString& runningNumber);

} // namespace loadtest

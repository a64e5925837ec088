#pragma once

#include <QString>
#include <vector>

namespace loadtest {

// The texts of one reading as the readings grid holds them.
struct ReadingTexts {
    QString date;
    QString time; // clock time
    QString load;
    QString elapsed; // minutes
};

// Completes the readings after the zero reading (the first one), each from the one above it:
// an empty date and an empty load repeat the reading above; a reading with neither an elapsed
// time nor a clock time gets one, 0.1 minutes when it starts a new load stage or follows the
// zero reading, else one minute more than the reading above, at least 1. Numbers are written in
// the user's notation. A cell that holds a text is never replaced, even one that is no date or
// number (a paste brings it): storing refuses it with its message, so the user sees it.
void completeReadings(std::vector<ReadingTexts>& readings);

// A reading the evaluation cannot place in time: its elapsed time is 0 (or no number) while it
// has neither a date nor a clock time.
bool lacksElapsedTime(const ReadingTexts& reading);

// The warning for such a reading, naming its running number.
QString missingElapsedTimeMessage(const QString& runningNumber);

} // namespace loadtest

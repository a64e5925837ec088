#pragma once

#include "loadtest/LoadRanges.h"
#include "loadtest/TestSetup.h"

#include <QString>

namespace loadtest {

// The texts the evaluation shows when it stops, word for word as users know them (see KEPT.md);
// numbers in the user's locale.
QString evaluationTitle();
QString zeroReadingFactorMessage();
QString tooFewReadingsMessage(int stage, bool oneGauge);
QString shortStageMessage(int stage, float elapsedMinutes);
QString rangeCheckMessage(RangeCheck check, const TestSetup& setup, const LoadRanges& ranges);

// A readings row with only some of its gauges read, named by its running number; the input form
// refuses such a row with the same text, in German like the texts above.
QString partlyReadMessage(const QString& runningNumber);

} // namespace loadtest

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

} // namespace loadtest

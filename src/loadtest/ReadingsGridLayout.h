#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace loadtest {

// The columns of the readings grid; each stores into the E2 column of the same position in
// readingColumnNames().
namespace readingColumn {
inline constexpr int Number = 0; // running number of the reading, 0 the zero reading
inline constexpr int Date = 1;
inline constexpr int Time = 2; // clock time
inline constexpr int Load = 3;
inline constexpr int Elapsed = 4; // minutes since the final reading of the stage before
inline constexpr int Gauge1 = 5;
inline constexpr int Gauge2 = 6; // gauges 2 and 3 only for three gauges
inline constexpr int Gauge3 = 7;
} // namespace readingColumn

// The E2 column of every grid column, in grid order.
const QStringList& readingColumnNames();

// What the grid engine is told for one gauge count: one entry per column in every list.
struct ReadingsGridLayout {
    std::vector<double> widthsMm;
    QStringList captionLine1; // with the caption mark-up
    QStringList captionLine2; // the units
    QStringList toolTips;
    std::vector<int16_t> kinds;
    std::vector<std::optional<QString>> formats;
    std::vector<int16_t> alignments;
    // The column whose change starts a new load stage: elapsed times count from the final
    // reading of the stage before.
    int16_t stageColumn = readingColumn::Load;
    // The gauges' columns: a row with none of them read is no moment of the test.
    std::vector<int> gaugeColumns;
};

// The layout for one gauge (six columns) or three gauges (eight columns).
ReadingsGridLayout readingsGridLayout(bool threeGauges);

} // namespace loadtest

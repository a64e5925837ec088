#pragma once

#include "grid/LoggerFile.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace platform {
class FlexGrid;
} // namespace platform

namespace grid {

struct ColumnModel;

// Reads the named import configuration from the presets database; none when the data layer
// could not read one of its values.
std::optional<LoggerPresets> readLoggerPresets(const QString& name);

// Puts what was read from a logger file into a grid: each channel fills the grid column whose
// import key it names (the highest such column, column 0 when none does), from the start row of
// the file's layout on.
class LoggerImport {
public:
    // Raises a run-time error when the grid's import keys do not cover its columns.
    LoggerImport(platform::FlexGrid& grid, const ColumnModel& model, const LoggerPresets& presets);

    // Writes the values in the order read, adding rows as needed; the grid takes their texts
    // over.
    void write(std::vector<LoggerValue>&& values);
    // Cleans the imported rows up: prefixes and suffixes, date and time forms, decimal marks,
    // factors. Raises error 13 for a cell a factor cannot scale.
    void cleanUp();

private:
    // Changes the imported cells of the columns of the channels a step applies to, channel by
    // channel. The step is taken as it is, not wrapped: it is called for thousands of cells.
    template <class Applies, class Change>
    void forChannelCells(const Applies& applies, const Change& change);
    void rearrange(int col, const std::optional<std::array<qsizetype, 3>>& parts, QChar separator,
                   const QString& refusal);

    platform::FlexGrid& grid_;
    const LoggerPresets& presets_;
    std::vector<int> columns_; // of each channel
    int dateColumn_;
    int timeColumn_;
    int startRow_;
};

} // namespace grid

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace grid {

// How a caller gives index start values or maxima: nothing, one 16-bit value, or a list. A
// 32-bit value is accepted and stored but changes no bound, as the callers rely on.
using IndexSetting = std::variant<std::monostate, int16_t, int32_t, std::vector<int16_t>>;

// Column kinds of the readings grid.
namespace kind {
inline constexpr int16_t Value = 0;
inline constexpr int16_t IndexLevel1 = 1;
inline constexpr int16_t IndexLevel2 = 2;
inline constexpr int16_t IndexLevel3 = 3;
inline constexpr int16_t Date = 4;
inline constexpr int16_t Time = 5;
inline constexpr int16_t ElapsedTime = 6;
inline constexpr int16_t Combo = 7;
} // namespace kind

// The typed description of a grid's columns: one entry per column in each list, indexed from 0.
// A list shorter than the grid raises "subscript out of range" where it is read, so the engine
// reports it in the member that needed the entry.
struct ColumnModel {
    static constexpr int NoColumn = -1;

    std::vector<double> widthsMm;
    QStringList captionLine1;
    std::optional<QStringList> captionLine2; // never set: a one-line header
    QStringList toolTips;
    std::vector<int16_t> kinds;
    std::vector<std::optional<QStringList>> comboItems; // none: never set for that column
    std::vector<std::optional<QString>> formats;        // none: the column has no format
    std::vector<int16_t> alignments;
    std::vector<std::optional<float>> lowerLimits; // none: missing, both limits count as 0
    std::vector<std::optional<float>> upperLimits;
    QStringList importKeys;

    IndexSetting indexStartSetting;
    IndexSetting indexMaximumSetting;
    std::array<int16_t, 3> indexStarts{};
    int16_t indexMaximum2 = 0;
    int16_t indexMaximum3 = 0;
    std::array<int, 6> kindColumns{}; // kinds 1 to 6: their column, or NoColumn

    bool appendOnEnter = false;
    int16_t referenceRowRule = 0;
    // The columns that hold a row's readings: a row with none of them filled is no moment of the
    // test. Empty: every row is one.
    std::vector<int> readingColumns;

    // Every list but caption line 2, the import keys and the index settings back to `count`
    // default entries, as a new layout starts.
    void resetColumns(int count);
    // Called for the columns in ascending order, so the highest column of each kind 1 to 6 wins.
    void noteKindOf(int col);

    int kindColumn(int16_t columnKind) const { return kindColumns[columnKind - 1]; }
    int indexLevels() const; // 0 to 3, counting only levels whose lower levels are present
    // The limits a cell editor checks against; both 0 (no check) when either is missing.
    std::pair<float, float> limitsOf(int col) const;
};

} // namespace grid

#pragma once

#include "data/RowValues.h"
#include "data/clsDATEN.h"
#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace drawing {

// The figure settings row of one figure (table G0, keyed by record id and figure number), read
// and written column by column through the data layer. A failed read or write has shown the data
// layer's message; a missing row reads as zeros and the first write creates it.
class FigureSettings {
public:
    FigureSettings(int32_t recordId, int16_t figureNumber);
    // The row of the data layer's current record, the first active one.
    explicit FigureSettings(int16_t figureNumber);

    bool readInteger(const QString& column, int16_t& value);
    bool readSingle(const QString& column, float& value);
    void writeSingle(const QString& column, float value);

private:
    // The value a column read gives, from the row read whole; none where the row could not be
    // read in one go, and the column is then read on its own.
    const platform::Value* readWhole(const QString& column);

    clsDATEN data_;
    int16_t figureNumber_;
    // The scale driver reads a dozen columns of the row one after another: each a statement of
    // its own, they cost more than the figure's drawing. Read once, until the next write.
    std::optional<data::RowValues> row_;
    bool rowRead_ = false;
};

} // namespace drawing

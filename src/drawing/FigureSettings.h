#pragma once

#include "data/clsDATEN.h"

#include <QString>
#include <cstdint>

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
    clsDATEN data_;
    int16_t figureNumber_;
};

} // namespace drawing

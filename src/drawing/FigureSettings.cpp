/*
 * Serves a figure's settings from one cached row and falls back to a query per column where that
 * row could not be read or lacks the column. The constructors fix the table and figure, and the
 * first read loads the row. A write goes straight to the data layer and drops the cache, so the
 * next read loads the row again.
 */
#include "drawing/FigureSettings.h"

#include "platform/Conversions.h"

#include <exception>

namespace drawing {

namespace {
const QString kFigureColumn = QStringLiteral("IDOBJEKT");
}

FigureSettings::FigureSettings(int32_t recordId, int16_t figureNumber) : data_(recordId), figureNumber_(figureNumber)
{
    data_.setETABELLE(QStringLiteral("G0"));
}

FigureSettings::FigureSettings(int16_t figureNumber) : figureNumber_(figureNumber)
{
    data_.setETABELLE(QStringLiteral("G0"));
}

const platform::Value* FigureSettings::readWhole(const QString& column)
{
    if (!rowRead_) {
        // Set before the attempt, so a failed whole read is not tried again until a write clears
        // the flag.
        rowRead_ = true;
        try {
            row_ = data_.wholeRow(kFigureColumn, figureNumber_);
        } catch (const std::exception&) {
            // Read column by column, each read reports what it meets.
        }
    }
    return row_ ? row_->find(column) : nullptr;
}

bool FigureSettings::readInteger(const QString& column, int16_t& value)
{
    if (const platform::Value* v = readWhole(column)) {
        value = platform::toInt16(*v);
        return true;
    }
    return data_.DTVI(column, value, kFigureColumn, figureNumber_);
}

bool FigureSettings::readSingle(const QString& column, float& value)
{
    if (const platform::Value* v = readWhole(column)) {
        value = platform::toSingle(*v);
        return true;
    }
    return data_.DTVS(column, value, kFigureColumn, figureNumber_);
}

void FigureSettings::writeSingle(const QString& column, float value)
{
    data_.DVTS(column, value, kFigureColumn, figureNumber_);
    row_.reset();
    rowRead_ = false;
}

} // namespace drawing

#include "drawing/FigureSettings.h"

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

bool FigureSettings::readInteger(const QString& column, int16_t& value)
{
    return data_.DTVI(column, value, kFigureColumn, figureNumber_);
}

bool FigureSettings::readSingle(const QString& column, float& value)
{
    return data_.DTVS(column, value, kFigureColumn, figureNumber_);
}

void FigureSettings::writeSingle(const QString& column, float value)
{
    data_.DVTS(column, value, kFigureColumn, figureNumber_);
}

} // namespace drawing

#include "drawing/FigureSettings.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Project.h"
#include "platform/Recordset.h"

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
        rowRead_ = true;
        try {
            const QString figure = platform::sqlName(kFigureColumn);
            platform::Recordset row(
                QStringLiteral("SELECT * FROM %1 WHERE %2=? AND %3=? ORDER BY %3")
                    .arg(platform::sqlName(data_.ETABELLE()), platform::sqlName(data_.ESPID()), figure),
                platform::project().cnnX(),
                {platform::Value::fromInt32(data_.ESPIDW()), platform::Value::fromInt16(figureNumber_)});
            QHash<QString, platform::Value> values;
            for (int c = 0; c < row.FieldCount(); ++c) {
                const platform::Value v = row.eof() ? platform::Value() : row.Fields(c).value();
                values.insert(row.Fields(c).Name().toUpper(), v.isNull() ? platform::Value() : v);
            }
            row_ = std::move(values);
        } catch (const std::exception&) {
            // Read column by column, each read reports what it meets.
        }
    }
    if (!row_)
        return nullptr;
    const auto found = row_->constFind(column.toUpper());
    return found == row_->constEnd() ? nullptr : &*found;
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

#pragma once

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"

#include <QString>
#include <optional>

// A column of a figure's settings row of the record as stored, or nothing when the row or its
// value is missing.
inline std::optional<double> storedFigureSetting(platform::Connection& connection, int record, int figure,
                                                 const QString& column)
{
    platform::Recordset row(
        QStringLiteral("SELECT [%1] FROM [G0] WHERE [ID]=%2 AND [IDOBJEKT]=%3").arg(column).arg(record).arg(figure),
        connection);
    if (row.eof() || row.Fields(0).value().isNull())
        return std::nullopt;
    return platform::toDouble(row.Fields(0).value());
}

#include "DataFixture.h"

#include "platform/Conversions.h"
#include "platform/Recordset.h"

QStringList DataFixture::rows(const QString& sql)
{
    QStringList result;
    platform::Recordset set(sql, ws.cnnX());
    for (; !set.eof(); set.MoveNext()) {
        QStringList values;
        for (int c = 0; c < set.FieldCount(); ++c) {
            const platform::Value v = set.Fields(c).value();
            values << (v.isNull() ? QStringLiteral("NULL") : platform::toText(v));
        }
        result << values.join(u'|');
    }
    return result;
}

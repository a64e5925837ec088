#include "shell/RecordRemoval.h"

#include "exchange/RecordTables.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"

namespace shell {

void deleteTestRecord(platform::Connection& connection, int32_t id)
{
    platform::Transaction removal(connection);
    const QString ofRecord = QStringLiteral("] WHERE [ID]=") + QString::number(id);
    for (const QString& table : exchange::projectRecordTables)
        if (id != 0 || table == QLatin1String("E1"))
            connection.Execute(QStringLiteral("DELETE FROM [") + table + ofRecord);
    removal.commit();
}

} // namespace shell

/*
 * Deletes one id's rows from the project record tables in a single transaction, or from E1 alone
 * when the id is 0.
 */
#include "shell/RecordRemoval.h"

#include "exchange/RecordTables.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"
#include "platform/Value.h"

namespace shell {

void deleteTestRecord(platform::Connection& connection, int32_t id)
{
    platform::Transaction removal(connection);
    for (const QString& table : exchange::projectRecordTables)
        if (id != 0 || table == QLatin1String("E1"))
            connection.Execute(QStringLiteral("DELETE FROM ") + platform::sqlName(table)
                                   + QStringLiteral(" WHERE [ID]=?"),
                               {platform::Value::fromInt32(id)});
    // An exception from one DELETE leaves the loop early, so this commit is not reached.
    removal.commit();
}

} // namespace shell

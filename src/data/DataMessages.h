#pragma once

#include "platform/Value.h"

#include <QString>

// The texts of the data layer's message boxes. They are German in every language of the
// program (see KEPT.md).
namespace data {

inline const QString dataErrorTitle = QStringLiteral("Datenfehler");
inline const QString indexTitle = QStringLiteral("Index");

QString singleWriteFailed(const platform::Value& value, const QString& SPV, const QString& table);
QString singleReadFailed(const platform::Value& value, const QString& SPV, const QString& table);
QString arrayWriteFailed(const QString& SPV, const QString& table);
// Followed by the error number, a line break and the error text.
QString arrayReadFailedPrefix(const QString& SPV, const QString& table);
QString comboListReadFailed(const QString& SPV, const QString& table);
// Followed by the error number, a line break and the error text.
QString gridWriteFailedPrefix(const QString& SPV, const QString& table, const QString& SPNR, int gridIndex);
QString gridReadFailedPrefix(const QString& SPV, const QString& table, const QString& SPNR, int gridIndex);
QString databaseAccessTitle(const QString& name);

// The transfers' own failure box: the text with the warning icon and OK, titled "Datenfehler".
void showDataError(const QString& text);

} // namespace data

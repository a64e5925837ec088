#pragma once

#include <QString>

namespace platform {

// The per-user settings store: application, section and key, as the product family shares them
// ($XDG_CONFIG_HOME/<application>/<application>.ini). A setting that cannot be written is a
// run-time error with the system's reason (FileErrors.h: 61 on a full disk, 70 without the right)
// naming the file, which stays as it was.
QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& application, const QString& section, const QString& key, const QString& value);

} // namespace platform

#include "platform/Settings.h"

#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"

#include <QSettings>

namespace platform {

namespace {
QString settingsKey(const QString& section, const QString& key) { return section + u'/' + key; }
} // namespace

QString GetSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    return store.value(settingsKey(section, key), defaultValue).toString();
}

void SaveSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(settingsKey(section, key), value);
    // The toolkit writes the file whole beside it and renames it into place, following a link; it
    // says only that it could not, and then the file stays as it was.
    store.sync();
    if (store.status() != QSettings::NoError)
        fs::failOnFile(err::PermissionDenied, store.fileName());
}

} // namespace platform

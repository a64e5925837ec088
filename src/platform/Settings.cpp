#include "platform/Settings.h"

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
    store.sync();
}

} // namespace platform

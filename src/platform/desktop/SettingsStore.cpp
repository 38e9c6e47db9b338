#include "platform/desktop/SettingsStore.h"

#include <QDir>

using namespace Qt::StringLiterals;

SettingsStore::SettingsStore(const QString &dataFolder)
    : m_settings(QDir(dataFolder).absoluteFilePath(u"wendrix3"_s), QSettings::IniFormat)
{
}

QVariant SettingsStore::value(const QString &key) const
{
    return m_settings.value(key);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

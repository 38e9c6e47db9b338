/*
 * Keeps settings in an INI file inside the data folder and syncs after each change, instead of
 * leaving the write to a later turn of the event loop.
 */
#include "platform/desktop/SettingsStore.h"

#include "platform/desktop/DiskFileStorage.h"

using namespace Qt::StringLiterals;

namespace {

// Called while m_settings is being initialised, so the check of the name comes before QSettings
// opens it.
QString settingsFile(const QString &dataFolder)
{
    DiskFileStorage folder(dataFolder);
    // It holds the font size and a flag.
    folder.isFileElseSetAside(u"wendrix3"_s, 1 << 20);
    return folder.absolutePath(u"wendrix3"_s);
}

} // namespace

SettingsStore::SettingsStore(const QString &dataFolder)
    : m_settings(settingsFile(dataFolder), QSettings::IniFormat)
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

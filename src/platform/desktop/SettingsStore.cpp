#include "platform/desktop/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {

QString settingsFile(DiskFileStorage &folder)
{
    // It holds the font size, a flag and the notes of records that were not sent.
    folder.holdsFile(u"wendrix3"_s, 1 << 20);
    return folder.absolutePath(u"wendrix3"_s);
}

} // namespace

SettingsStore::SettingsStore(const QString &dataFolder)
    : m_folder(dataFolder)
    , m_settings(settingsFile(m_folder), QSettings::IniFormat)
{
}

QVariant SettingsStore::value(const QString &key) const
{
    return m_settings.value(key);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    // The store writes a new file, synced, and renames it over the old one; the rename lasts once the
    // folder is synced too.
    m_settings.sync();
    (void)m_folder.syncFolder(u"."_s);
}

#pragma once

#include "platform/KeyValueStore.h"
#include "platform/desktop/DiskFileStorage.h"

#include <QSettings>

/// The key-value store "wendrix3", a file in the data folder. A value once set survives a loss of power.
class SettingsStore : public KeyValueStore
{
public:
    explicit SettingsStore(const QString &dataFolder);

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;

private:
    DiskFileStorage m_folder;
    QSettings m_settings;
};

#pragma once

#include "platform/KeyValueStore.h"

#include <QSettings>

/// The key-value store "wendrix3", a file in the data folder.
class SettingsStore : public KeyValueStore
{
public:
    explicit SettingsStore(const QString &dataFolder);

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;

private:
    QSettings m_settings;
};

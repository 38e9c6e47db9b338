#pragma once

#include "platform/FileStorage.h"
#include "platform/KeyValueStore.h"

#include <QVariantMap>

/// The key-value store "wendrix3", a file at the top of the app's storage.
///
/// It is written as QSettings writes an INI file, and reads one that QSettings has written. Each value set
/// replaces the file whole (FileStorage::replace()), so that a loss of power leaves the old values or the new
/// ones, never a part of them. Values come back as text or as a list of texts, as they would from QSettings.
class SettingsStore : public KeyValueStore
{
public:
    static constexpr auto fileName = "wendrix3";

    /// Loads the file. Whatever else than a small file stands at its name is set aside first.
    explicit SettingsStore(FileStorage &files);

    QVariant value(const QString &key) const override;
    /// A key is letters, digits, "_", "-" and ".". A value is a list of texts, a truth value, or anything
    /// that turns into a text. False when the file could not be written, or would hold more than a start
    /// reads.
    [[nodiscard]] bool setValue(const QString &key, const QVariant &value) override;
    qsizetype sizeOf(const QString &key, const QVariant &value) const override;

    /// The values in the file's content, and the content for the values.
    static QVariantMap parse(const QByteArray &content);
    static QByteArray compose(const QVariantMap &values);

private:
    FileStorage &m_files;
    QVariantMap m_values;
};

#pragma once

#include <QCollator>
#include <QString>

#include <optional>

/// A sort or search key that is dear to make, kept until it is asked for another text.
template <class Key, Key (*makeKey)(const QString &)>
class TextKey
{
public:
    const Key &of(const QString &text) const
    {
        // The copy shares the text's characters, so the same address means the same text.
        if (!m_key || m_text.constData() != text.constData() || m_text.size() != text.size()) {
            m_text = text;
            m_key.emplace(makeKey(text));
        }
        return *m_key;
    }

private:
    mutable QString m_text;
    mutable std::optional<Key> m_key;
};

/// The key of the app's one order of texts: German, ignoring case, whatever the device's locale.
QCollatorSortKey germanSortKey(const QString &text);

using CollationKey = TextKey<QCollatorSortKey, germanSortKey>;

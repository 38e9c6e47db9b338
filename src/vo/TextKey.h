#pragma once

#include <QCollator>
#include <QString>

#include <memory>

/// A sort or search key that is dear to make, kept until it is asked for another text or told to forget it.
/// It takes a pointer's room in its record while it holds no key, as a list that keeps its records in order
/// needs none until one of them changes.
template <class Key, Key (*makeKey)(const QString &)>
class TextKey
{
public:
    TextKey() = default;
    // A copy is a record of its own, which makes its key when it is asked.
    TextKey(const TextKey &) { }
    TextKey &operator=(const TextKey &)
    {
        forget();
        return *this;
    }

    const Key &of(const QString &text) const
    {
        // The copy shares the text's characters, so the same address means the same text.
        if (!m_made)
            m_made = std::make_unique<Made>(Made{text, makeKey(text)});
        else if (m_made->text.constData() != text.constData() || m_made->text.size() != text.size())
            *m_made = {text, makeKey(text)};
        return m_made->key;
    }

    void forget() const { m_made.reset(); }

private:
    struct Made
    {
        QString text;
        Key key;
    };
    mutable std::unique_ptr<Made> m_made;
};

/// The key of the app's one order of texts: German, ignoring case, whatever the device's locale.
QCollatorSortKey germanSortKey(const QString &text);

using CollationKey = TextKey<QCollatorSortKey, germanSortKey>;

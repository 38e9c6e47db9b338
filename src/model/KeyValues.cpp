#include "model/KeyValues.h"

#include "model/LocalStore.h"
#include "platform/KeyValueStore.h"

QVariant KeyValues::value(const QString &key) const
{
    return m_store.value(key);
}

bool KeyValues::store(const QString &key, const QVariant &value)
{
    if (m_store.setValue(key, value))
        return true;
    m_files.reportFailure();
    return false;
}

bool KeyValues::storeIfRoom(const QString &key, const QVariant &value)
{
    return fitsIfRoom(key, value) && m_store.setValue(key, value);
}

// A value that a later step relies on may still shrink through storeIfRoom(), as a note forgets.
bool KeyValues::fitsIfRoom(const QString &key, const QVariant &value) const
{
    const qsizetype size = m_store.sizeOf(key, value);
    return size <= mostIfRoom || size <= m_store.sizeOf(key, m_store.value(key));
}

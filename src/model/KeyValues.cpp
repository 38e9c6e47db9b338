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
    return m_store.setValue(key, value);
}

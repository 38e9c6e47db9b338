#include "model/HeldBackChanges.h"

#include "model/DataFiles.h"
#include "platform/KeyValueStore.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"heldBackChanges"_s;

QString entryOf(DataFile file, double key)
{
    return DataFiles::row(file).name.toString() + u':'
        + QString::number(key, 'g', QLocale::FloatingPointShortest);
}

} // namespace

HeldBackChanges::HeldBackChanges(KeyValueStore &store)
    : m_store(store)
{
    for (const QString &entry : m_store.value(storeKey).toStringList())
        m_entries.insert(entry);
}

void HeldBackChanges::note(DataFile file, double key)
{
    const QString entry = entryOf(file, key);
    if (m_entries.contains(entry))
        return;
    m_entries.insert(entry);
    write();
}

bool HeldBackChanges::holds(DataFile file, double key) const
{
    return !m_entries.isEmpty() && m_entries.contains(entryOf(file, key));
}

bool HeldBackChanges::holdsAny(DataFile file) const
{
    const QString start = DataFiles::row(file).name.toString() + u':';
    return std::ranges::any_of(m_entries, [&](const QString &entry) { return entry.startsWith(start); });
}

void HeldBackChanges::clear()
{
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    write();
}

double HeldBackChanges::keyOf(DataFile file, const QString &entry)
{
    const QString start = DataFiles::row(file).name.toString() + u':';
    if (!entry.startsWith(start))
        return NAN;
    bool ok = false;
    const double key = QStringView(entry).mid(start.size()).toDouble(&ok);
    return ok ? key : NAN;
}

void HeldBackChanges::write()
{
    QStringList entries(m_entries.begin(), m_entries.end());
    entries.sort();
    m_store.setValue(storeKey, entries);
}

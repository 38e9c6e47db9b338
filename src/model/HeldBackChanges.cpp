/*
 * Holds the notes as strings in one set, read from the key-value store at construction and written
 * back whole after a change. An entry is a list's name, a colon and a key, where "*" stands for
 * the whole list and a leading "+" marks a treatment that lacks lines. Forgotten entries stay in
 * the stored value until settle().
 */
#include "model/HeldBackChanges.h"

#include "model/DataFiles.h"
#include "model/KeyValues.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"heldBackChanges"_s;

// The shortest form that reads back as the same double, so keyOf() recovers the exact key.
QString entryOf(DataFile file, double key)
{
    return DataFiles::row(file).name.toString() + u':'
        + QString::number(key, 'g', QLocale::FloatingPointShortest);
}

} // namespace

HeldBackChanges::HeldBackChanges(KeyValues &store)
    : m_store(store)
{
    for (const QString &entry : m_store.value(storeKey).toStringList())
        m_entries.insert(entry);
    countLinesNoted();
}

void HeldBackChanges::note(DataFile file, double key)
{
    // Marked even when the entry exists already, since forget() drops a whole-list entry unless
    // its list was noted since.
    m_notedSince.insert(int(file));
    // Entries for missing lines do not count: of 10,400 entries with 500 such, 9,900 count, and
    // the key still gets its own.
    const QString entry = m_entries.size() - m_linesNoted < mostNoted ? entryOf(file, key) : wholeList(file);
    if (m_entries.contains(entry) || m_entries.contains(wholeList(file)))
        return;
    m_entries.insert(entry);
    write();
}

void HeldBackChanges::noteMissingLinesOf(const std::vector<double> &treatmentKeys)
{
    constexpr DataFile lines = DataFile::TreatmentPositions;
    const QString all = missingOf(lines, u"*"_s);
    const qsizetype before = m_entries.size();
    for (const double key : treatmentKeys) {
        QString entry = m_entries.contains(all) || m_linesNoted >= mostLinesNoted
            ? all
            : missingOf(lines, QString::number(key, 'g', QLocale::FloatingPointShortest));
        // Noted for an old entry too, as forget() keeps only the missing-lines entries found here.
        m_missingNoted.insert(entry);
        if (!m_entries.contains(entry)) {
            m_entries.insert(std::move(entry));
            ++m_linesNoted;
        }
    }
    if (m_entries.size() != before)
        write();
}

bool HeldBackChanges::store()
{
    // A value that storeIfRoom() refused for its size is tried here without that bound.
    if (!m_isStored)
        m_isStored = m_store.store(storeKey, stored());
    return m_isStored;
}

bool HeldBackChanges::holds(DataFile file, double key) const
{
    return !m_entries.isEmpty()
        && (m_entries.contains(entryOf(file, key)) || m_entries.contains(wholeList(file)));
}

bool HeldBackChanges::lacksLinesOf(double treatmentKey) const
{
    constexpr DataFile lines = DataFile::TreatmentPositions;
    return !m_entries.isEmpty()
        && (m_entries.contains(
                missingOf(lines, QString::number(treatmentKey, 'g', QLocale::FloatingPointShortest)))
            || m_entries.contains(missingOf(lines, u"*"_s)));
}

bool HeldBackChanges::holdsAny(DataFile file) const
{
    const QString start = DataFiles::row(file).name.toString() + u':';
    return std::ranges::any_of(m_entries, [&](const QString &entry) { return entry.startsWith(start); });
}

void HeldBackChanges::clear()
{
    // Forgotten entries may still be on the disk, so an empty set alone does not spare the write.
    if (m_entries.isEmpty() && m_forgotten.isEmpty())
        return;
    m_entries.clear();
    m_forgotten.clear();
    m_notedSince.clear();
    m_missingNoted.clear();
    m_linesNoted = 0;
    write();
}

double HeldBackChanges::keyOf(DataFile file, const QString &entry)
{
    const QString start = DataFiles::row(file).name.toString() + u':';
    if (!entry.startsWith(start))
        return NAN;
    bool ok = false;
    const double key = QStringView(entry).mid(start.size()).toDouble(&ok);
    // The "*" of a whole-list entry is no number and gives NaN as well.
    return ok ? key : NAN;
}

QString HeldBackChanges::wholeList(DataFile file)
{
    return DataFiles::row(file).name.toString() + u":*"_s;
}

QString HeldBackChanges::missingOf(DataFile file, const QString &key)
{
    return DataFiles::row(file).name.toString() + u":+"_s + key;
}

bool HeldBackChanges::isMissing(DataFile file, const QString &entry)
{
    // Without a key the prefix ends in "+", which matches single treatments and "+*" alike.
    return entry.startsWith(missingOf(file));
}

void HeldBackChanges::countLinesNoted()
{
    m_linesNoted = std::ranges::count_if(
        m_entries, [](const QString &entry) { return isMissing(DataFile::TreatmentPositions, entry); });
}

QStringList HeldBackChanges::stored() const
{
    QStringList entries(m_entries.begin(), m_entries.end());
    for (const QString &entry : m_forgotten) {
        if (!m_entries.contains(entry))
            entries.append(entry);
    }
    // A set has no fixed order; sorted, the same notes give the same stored value.
    entries.sort();
    return entries;
}

void HeldBackChanges::write()
{
    // The download's end asks for them again through store().
    m_isStored = m_store.storeIfRoom(storeKey, stored());
}

void HeldBackChanges::settle()
{
    if (m_forgotten.isEmpty())
        return;
    m_forgotten.clear();
    write();
}

#include "model/SentRecords.h"

#include "model/KeyValues.h"
#include "model/Model.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"sentRecords"_s;
/// Where earlier versions noted the photos alone. Their notes count as long as their records wait.
const QString photosKey = u"sentPhotos"_s;

} // namespace

SentRecords::SentRecords(KeyValues &store)
    : m_store(store)
{
    for (const QString &key : {storeKey, photosKey}) {
        for (const QString &identity : m_store.value(key).toStringList())
            m_identities.insert(identity);
    }
}

bool SentRecords::note(const TreatmentAndPositionsVO &bundle)
{
    QStringList identities;
    if (bundle.treatment)
        identities << identityOf(*bundle.treatment);
    for (const auto &position : bundle.positions)
        identities << identityOf(*position);
    return noteAll(identities);
}

bool SentRecords::noteAll(const QStringList &identities)
{
    QSet<QString> before = m_identities;
    for (const QString &identity : identities) {
        if (!identity.isEmpty())
            m_identities.insert(identity);
    }
    if (m_identities.size() == before.size() || m_store.store(storeKey, this->identities()))
        return true;
    // Else the next run would take the records for noted and send them without the note.
    m_identities = std::move(before);
    return false;
}

void SentRecords::keepOnlyThoseOf(const Model &model)
{
    if (m_identities.isEmpty())
        return;
    QSet<QString> kept;
    const auto keepHeld = [&](const auto &list) {
        for (const auto &record : list.source()) {
            if (holds(*record))
                kept.insert(record->appUUID);
        }
    };
    keepHeld(model.customers);
    keepHeld(model.patients);
    keepHeld(model.treatments);
    keepHeld(model.treatmentPositions);
    keepHeld(model.treatmentImages);
    keepHeld(model.schedules);
    keepHeld(model.cash);
    if (kept.size() == m_identities.size())
        return;
    m_identities = std::move(kept);
    // A note of a record that has taken its key or left the device is never asked for, so forgetting it may
    // wait for a disk with room. The earlier notes are in the new ones once these are stored.
    if (m_store.storeIfRoom(storeKey, identities()) && !m_store.value(photosKey).toStringList().isEmpty())
        m_store.storeIfRoom(photosKey, QStringList());
}

QStringList SentRecords::identities() const
{
    QStringList identities(m_identities.begin(), m_identities.end());
    identities.sort();
    return identities;
}

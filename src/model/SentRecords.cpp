#include "model/SentRecords.h"

#include "model/Model.h"
#include "platform/KeyValueStore.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"sentRecords"_s;

} // namespace

SentRecords::SentRecords(KeyValueStore &store)
    : m_store(store)
{
    for (const QString &identity : m_store.value(storeKey).toStringList())
        m_identities.insert(identity);
}

void SentRecords::note(const TreatmentAndPositionsVO &bundle)
{
    QStringList identities;
    if (bundle.treatment)
        identities << identityOf(*bundle.treatment);
    for (const auto &position : bundle.positions)
        identities << identityOf(*position);
    noteAll(identities);
}

void SentRecords::noteAll(const QStringList &identities)
{
    const auto sizeBefore = m_identities.size();
    for (const QString &identity : identities) {
        if (!identity.isEmpty())
            m_identities.insert(identity);
    }
    if (m_identities.size() != sizeBefore)
        write();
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
    write();
}

void SentRecords::write()
{
    QStringList identities(m_identities.begin(), m_identities.end());
    identities.sort();
    m_store.setValue(storeKey, identities);
}

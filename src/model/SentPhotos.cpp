#include "model/SentPhotos.h"

#include "collections/RecordList.h"
#include "platform/KeyValueStore.h"
#include "vo/Keys.h"
#include "vo/TreatmentImageVO.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"sentPhotos"_s;

} // namespace

SentPhotos::SentPhotos(KeyValueStore &store)
    : m_store(store)
{
    for (const QString &identity : m_store.value(storeKey).toStringList())
        m_identities.insert(identity);
}

void SentPhotos::note(const TreatmentImageVO &photo)
{
    if (!Keys::isTemporaryKey(photo.imageId) || photo.appUUID.isEmpty()
        || m_identities.contains(photo.appUUID))
        return;
    m_identities.insert(photo.appUUID);
    write();
}

bool SentPhotos::holds(const TreatmentImageVO &photo) const
{
    return Keys::isTemporaryKey(photo.imageId) && !photo.appUUID.isEmpty()
        && m_identities.contains(photo.appUUID);
}

void SentPhotos::keepOnlyThoseOf(const RecordList<TreatmentImageVO> &photos)
{
    if (m_identities.isEmpty())
        return;
    QSet<QString> kept;
    for (const auto &photo : photos.source()) {
        if (Keys::isTemporaryKey(photo->imageId) && m_identities.contains(photo->appUUID))
            kept.insert(photo->appUUID);
    }
    if (kept.size() == m_identities.size())
        return;
    m_identities = std::move(kept);
    write();
}

void SentPhotos::write()
{
    QStringList identities(m_identities.begin(), m_identities.end());
    identities.sort();
    m_store.setValue(storeKey, identities);
}

#include "model/SentPhotos.h"

#include "collections/RecordList.h"
#include "model/KeyValues.h"
#include "vo/Keys.h"
#include "vo/TreatmentImageVO.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"sentPhotos"_s;

} // namespace

SentPhotos::SentPhotos(KeyValues &store)
    : m_store(store)
{
    for (const QString &identity : m_store.value(storeKey).toStringList())
        m_identities.insert(identity);
}

bool SentPhotos::note(const TreatmentImageVO &photo)
{
    if (!Keys::isTemporaryKey(photo.imageId) || photo.appUUID.isEmpty()
        || m_identities.contains(photo.appUUID))
        return true;
    m_identities.insert(photo.appUUID);
    if (m_store.store(storeKey, identities()))
        return true;
    // Else the next run would take the photo for noted and send it without the note.
    m_identities.remove(photo.appUUID);
    return false;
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
    // A note of a photo that has taken its key or left the device is never asked for, so forgetting it may
    // wait for a disk with room.
    m_store.storeIfRoom(storeKey, identities());
}

QStringList SentPhotos::identities() const
{
    QStringList identities(m_identities.begin(), m_identities.end());
    identities.sort();
    return identities;
}

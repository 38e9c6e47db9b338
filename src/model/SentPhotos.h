#pragma once

#include <QSet>
#include <QString>

class KeyValueStore;
class TreatmentImageVO;
template <class T>
class RecordList;

/// The photos whose record has left the device under a temporary key: the server may hold it, although
/// the photo takes its key only once its file is there too. Such a photo is no longer the device's alone,
/// so a deletion of it goes to the server, flagged, instead of leaving the device at once. Kept in the
/// key-value store, which is written before the record leaves, so that a cut at any step leaves it noted.
class SentPhotos
{
public:
    explicit SentPhotos(KeyValueStore &store);

    /// Called before the record's request leaves.
    void note(const TreatmentImageVO &photo);
    bool holds(const TreatmentImageVO &photo) const;

    /// Forgets the photos that have taken their key or left the device since.
    void keepOnlyThoseOf(const RecordList<TreatmentImageVO> &photos);

private:
    void write();

    KeyValueStore &m_store;
    QSet<QString> m_identities; ///< Their `appUUID`s.
};

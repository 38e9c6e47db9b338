#pragma once

#include <QSet>
#include <QString>

class KeyValues;
class TreatmentImageVO;
template <class T>
class RecordList;

/// The photos whose record has left the device under a temporary key: the server may hold it, although
/// the photo takes its key only once its file is there too. Such a photo is no longer the device's alone,
/// so a deletion of it goes to the server, flagged, instead of leaving the device at once. Kept in the
/// key-value store, which is written before the record leaves, so that a cut at any step leaves it noted,
/// and a record whose note could not be written does not leave.
class SentPhotos
{
public:
    explicit SentPhotos(KeyValues &store);

    /// Called before the record's request leaves, which may leave only when this is true; a failure has been
    /// told to the user.
    [[nodiscard]] bool note(const TreatmentImageVO &photo);
    bool holds(const TreatmentImageVO &photo) const;

    /// Forgets the photos that have taken their key or left the device since.
    void keepOnlyThoseOf(const RecordList<TreatmentImageVO> &photos);

private:
    QStringList identities() const;

    KeyValues &m_store;
    QSet<QString> m_identities; ///< Their `appUUID`s.
};

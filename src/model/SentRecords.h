#pragma once

#include "vo/Keys.h"

#include <QSet>
#include <QString>

class KeyValues;
class Model;
class TreatmentAndPositionsVO;

/// The records made on the device whose request has left under their temporary key: the practice may hold
/// them, although a record takes its key only once the answer is in, and a photo only once its file is there
/// too. Such a record is no longer the device's alone, so a deletion of it goes to the practice, flagged, as
/// one of a record that the server knows by its key does, instead of leaving the device at once; the server
/// finds it by its `appUUID`, as it finds a repeated upload. Kept in the key-value store, which is written
/// before the request leaves, so that a kill or a cut at any step leaves it noted, and a record whose note
/// could not be written does not leave.
class SentRecords
{
public:
    explicit SentRecords(KeyValues &store);

    /// Called before the record's request leaves, which may leave only when this is true; a failure has been
    /// told to the user.
    template <class T>
    [[nodiscard]] bool note(const T &record)
    {
        return noteAll({identityOf(record)});
    }
    /// The treatment and every line of the bundle.
    [[nodiscard]] bool note(const TreatmentAndPositionsVO &bundle);

    template <class T>
    bool holds(const T &record) const
    {
        const QString identity = identityOf(record);
        return !identity.isEmpty() && m_identities.contains(identity);
    }

    /// Forgets the records that have taken their key or left the device since. Called once the data files
    /// say so too.
    void keepOnlyThoseOf(const Model &model);

private:
    template <class T>
    static QString identityOf(const T &record)
    {
        return Keys::isTemporaryKey(record.pkId()) ? record.appUUID.text() : QString();
    }
    bool noteAll(const QStringList &identities);
    QStringList identities() const;

    KeyValues &m_store;
    QSet<QString> m_identities; ///< Their `appUUID`s.
};

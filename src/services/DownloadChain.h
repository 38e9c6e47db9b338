#pragma once

#include <QSet>

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/BusyState.h"
#include "model/LocalStore.h"
#include "model/NamedRecords.h"
#include "services/PhotoDownload.h"
#include "services/RemoteFault.h"
#include "services/RunToken.h"
#include "vo/Keys.h"

class RemotingClient;
namespace MergeRules {
template <class T>
class Matches;
}

/// Fetches what has changed on the server, kind by kind, then the missing photos, and removes old data.
/// Model::eventSynchronized() tells of a complete run that is on the disk; a stop shows only as an alert.
class DownloadChain : public QObject
{
public:
    DownloadChain(Model &model, RemotingClient &client);

    /// Part of the synchronisation `run`: does nothing while a run is under way or once `run` has been given
    /// up, and no callback of it is heard from then on. `atEnd` runs when the run ends, after its own alerts,
    /// unless it is given up.
    void getRemoteData(const RunToken &run, bool withPhotos, std::function<void()> atEnd = {});

    bool isRunning() const { return m_run.has_value(); }
    bool isIdle() const { return m_photoDownload.isIdle(); }

    /// Whether a run holds the busy overlay, which it lets go when the network goes.
    bool holdsOverlay() const { return m_run && m_run->holdsOverlay; }

    /// Takes the busy overlay away at once. A step's call has ended with the network; the photos go on by
    /// themselves and end the run as they would have.
    void networkLost();

    /// Ends the run, if there is one, once its token has been given up: its request under way ends, and its
    /// dates stay as they were.
    void abandon();

private:
    struct Step;
    static const Step steps[];

    /// A record left out for its keys or for a text that the reader did not build.
    struct BadKey
    {
        Keys::Flaw flaw;
        std::optional<std::string_view> cutField;
        bool isChange; ///< Of a record that the device holds.
    };

    /// What the reading of a step's answer has decided so far, record by record (see sift()).
    struct Sift
    {
        std::size_t before = 0;    ///< What the list takes when the answer comes.
        std::size_t base = 0;      ///< What all lists take then, without the room that deletions make.
        std::size_t charged = 0;   ///< With what has been kept so far.
        std::size_t freed = 0;     ///< The room that the deletions read so far make.
        bool roomFirst = false;    ///< A reading again, with the room of every deletion known from the start.
        bool roomTooLate = false;  ///< A deletion made room after a record had been refused.
        std::size_t wouldTake = 0; ///< The most that the lists would have taken with one of those refused.
        /// Those refused, each by its own key, and whether it was a change of a record on the device. A
        /// practice far larger than the device has a million of them in one answer, so each takes 16 bytes,
        /// and the name of the key, the same for all of a list, is held once.
        struct Refused
        {
            double own;
            bool isChange;
        };
        std::vector<Refused> beyondBudget;
        std::string_view refusedField;
        /// The stored records that an entry has deleted or changed: each makes room once, however often the
        /// answer names it.
        std::unordered_set<const void *> replaced;
        std::vector<BadKey> badKeys;      ///< Those left out for their keys, for leaveOutBadKeys().
        std::vector<double> lackingLines; ///< The treatments of the lines refused.
    };

    struct Run
    {
        RunToken token;
        BusyCall busy;
        LocalStore::FailureNotice failureNotice;
        const Step *step;
        bool withPhotos;
        std::function<void()> atEnd;
        bool holdsOverlay = true;
        bool hasAllPhotos = false;
        quint64 openCall = 0;
        NamedRecords leftOut;            ///< The records that could not be taken, by key.
        std::size_t charged = 0;         ///< What the lists take of the device's budget.
        NamedRecords beyondBudget;       ///< The records that had no room.
        std::size_t wouldTake = 0;       ///< The most that the lists would have taken with one of them.
        QSet<QString> beyondBudgetSteps; ///< The data names of their lists.
        /// Whether changes of records that the device holds are among those left out.
        bool leftOutHoldsChanges = false;
        Sift sift; ///< Of the answer of the step under way.
        /// The keys of the records left out, by the name of their key field, for their dependants.
        std::unordered_map<std::string_view, std::unordered_set<double>> leftOutKeys;
        /// Whether treatments that the device holds lack lines that had no room.
        bool lacksLines = false;
    };

    void runStep();
    void fetchOffice();
    template <class T>
    void fetchList();
    template <class T>
    void take(Records<T> answer, bool hasCutTexts);
    template <class T>
    void leaveOutBadKeys(Records<T> &answer, bool hasCutTexts);
    template <class T>
    std::optional<BadKey> badKeyOf(T &entry, bool hasCutTexts) const;
    template <class T>
    void beginSift();
    template <class T>
    bool sift(std::shared_ptr<T> &entry, const MergeRules::Matches<T> &matches, amf::BuiltTexts &built);
    bool readAgain();
    template <class T>
    void leaveOutBeyondBudget(Records<T> &answer);
    void reportLeftOut();
    /// The date from which a list is fetched: its stored one, unless that is not to be trusted.
    template <class T>
    QString sinceDate() const;
    QString trusted(Instant since) const;
    FaultHandler stopOnFault();
    void stopOnMissingAnswer();
    void finishStep();

    void loadImages();
    void removeLocalData();
    Instant purgeDay() const;
    void finish();
    bool commit();
    void end();

    Model &m_model;
    RemotingClient &m_client;
    PhotoDownload m_photoDownload;
    Records<TreatmentImageVO> m_imagesToLoad;
    std::optional<Run> m_run;
};

#pragma once

#include "model/BusyState.h"
#include "model/LocalStore.h"
#include "model/NamedRecords.h"
#include "services/PhotoUpload.h"
#include "services/RunToken.h"
#include "services/UploadCalls.h"

class DownloadChain;

/// A synchronisation: fetches the server's time, sends Model::synchronizeData entry by entry, and then hands
/// over to the download chain. It stops at the first failure, with that entry still at the head of the queue.
/// A photo whose file cannot go is passed over: it waits on the device, and the end of the run names it.
class UploadRun
{
public:
    UploadRun(Model &model, UploadCalls &calls, DownloadChain &chain);

    /// Rebuilds the queue and starts. Does nothing while a synchronisation holds the busy overlay, since no
    /// tap reaches the button then. One that has let it go, as when the network went, is given up: none of
    /// its requests outlives the start, and nothing that they still bring is taken.
    void synchronizeInitialData(bool withPhotos);

    /// From the start to the end of the download chain.
    bool isRunning() const;

    /// The photos of the last run that were not sent, since their files are none.
    qsizetype photosHeldBack() const { return m_heldBack.size(); }

    /// Gives the synchronisation up, if one is under way, without a word: none of its requests is waited for,
    /// and nothing that they still bring is taken.
    void giveUp() { abandon(); }

    void abortPhotoUpload() { m_photoUpload.abort(); }
    bool isIdle() const { return m_photoUpload.isIdle(); }

private:
    void abandon();
    void reportHeldBack();
    void removeFromQueue(const IWendrixItem &head);

    void takeServerTime(Instant serverTime);
    bool storeIdentifiers();
    void sendHead();
    bool passOver(const IWendrixItem &head);
    void deselect(const IWendrixItem &head);

    template <class T>
    bool sendIfA(const std::shared_ptr<IWendrixItem> &head);
    template <class T>
    void takeAnswer(const std::shared_ptr<T> &record, const amf::Value &answer);
    void uploadFile(const std::shared_ptr<TreatmentImageVO> &photo, const amf::Value &key);
    void finishHead(const IWendrixItem &head, bool done);

    void stop();
    void stopWith(const QString &title, const QString &text, const QString &details = {});

    Model &m_model;
    UploadCalls &m_calls;
    DownloadChain &m_chain;
    PhotoUpload m_photoUpload;
    std::optional<BusyCall> m_busy; ///< Held while the upload lasts.
    LocalStore::FailureNotice m_failureNotice;
    bool m_synchronizeImages = false;
    RunToken::Maker m_runs;
    RunToken m_run; ///< Of the latest start.
    quint64 m_openCall = 0;
    NamedRecords m_heldBack; ///< With why, naming the file.
};

#pragma once

#include "model/BusyState.h"
#include "model/LocalStore.h"
#include "services/PhotoUpload.h"
#include "services/UploadCalls.h"

class DownloadChain;

/// A synchronisation: fetches the server's time, sends Model::synchronizeData entry by entry, and then hands
/// over to the download chain. It stops at the first failure, with that entry still at the head of the queue.
class UploadRun
{
public:
    UploadRun(Model &model, UploadCalls &calls, DownloadChain &chain);

    /// Rebuilds the queue and starts. Does nothing while a synchronisation is under way.
    void synchronizeInitialData(bool withPhotos);

    /// From the start to the end of the download chain.
    bool isRunning() const;

    void abortPhotoUpload() { m_photoUpload.abort(); }
    bool isIdle() const { return m_photoUpload.isIdle(); }

private:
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
};

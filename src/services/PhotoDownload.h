#pragma once

#include "model/NamedRecords.h"
#include "services/HttpClient.h"
#include "services/RunToken.h"
#include "vo/TreatmentImageVO.h"

#include <deque>

class Model;

/// Fetches the photo files that the device lacks, one at a time, and deletes those of deleted photos.
///
/// A photo that is no whole photo file (WendrixUtils::photoFormOf()) is not stored, and comes again at the
/// next run, as it may have been damaged on its way. One that comes in the same form at a second run is
/// broken in the practice: it is named once and passed over, so that the photos' since-date moves on; it
/// comes again once the practice changes it.
class PhotoDownload
{
public:
    enum class Outcome {
        Complete,
        Incomplete, ///< A photo was missed that the server may well have.
    };

    explicit PhotoDownload(Model &model);

    /// Always reaches the end of the list; a photo that fails is skipped. Nothing that comes for a `run`
    /// that has been given up is stored, and `done` is then not called.
    void loadImages(const RunToken &run, const Records<TreatmentImageVO> &photos,
                    std::function<void(Outcome)> done);

    bool isIdle() const { return m_loader.isIdle(); }

    /// Ends the request of a download whose run has been given up.
    void abandon();

private:
    /// What came for a photo: stored, not on the server, missed on the way, or refused in a form, which is
    /// the fingerprint of its bytes.
    struct Arrival
    {
        enum Kind { Stored, NotOnServer, Missed, Refused } kind;
        QByteArray form = {};
        QString why = {};
    };

    void loadNext();
    Arrival store(const TreatmentImageVO &photo, const QString &path, const HttpReply &response);
    void take(const TreatmentImageVO &photo, const Arrival &arrival);
    void finish();

    Model &m_model;
    HttpClient m_loader;
    std::deque<std::shared_ptr<TreatmentImageVO>> m_imagesToLoad;
    std::function<void(Outcome)> m_done;
    Outcome m_outcome = Outcome::Complete;
    bool m_unreachable = false;
    RunToken m_run;
    /// The forms of the photos refused at the runs before, by file name, and those of this run.
    QHash<QString, QByteArray> m_refusedBefore;
    QHash<QString, QByteArray> m_refusedNow;
    NamedRecords m_passedOver;
};

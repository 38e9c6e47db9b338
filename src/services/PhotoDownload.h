#pragma once

#include "services/HttpClient.h"
#include "services/RunToken.h"
#include "vo/TreatmentImageVO.h"

#include <QImage>

#include <deque>

class Model;

/// Fetches the photo files that the device lacks, one at a time, and deletes those of deleted photos.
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

    /// Whether the bytes are a photo: a page of an error or of a portal, a damaged file or a picture of
    /// another kind is none, and is neither stored nor sent.
    static bool decodesAsJpeg(const QByteArray &content);
    /// Whether the bytes are a JPEG that ends within its picture data, before its end marker, as a cut or a
    /// full disk leaves a file.
    static bool isCutShort(const QByteArray &content);
    /// The picture of a photo, upright; a null one for bytes that are none.
    static QImage decodePhoto(const QByteArray &content);

private:
    void loadNext();
    bool store(const QString &path, const HttpReply &response);

    Model &m_model;
    HttpClient m_loader;
    std::deque<std::shared_ptr<TreatmentImageVO>> m_imagesToLoad;
    std::function<void(Outcome)> m_done;
    Outcome m_outcome = Outcome::Complete;
    bool m_unreachable = false;
    RunToken m_run;
};

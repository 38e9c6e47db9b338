#include "services/PhotoDownload.h"

#include "model/Model.h"
#include "utils/PhotoFiles.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

constexpr int statusNotFound = 404;

/// A picture of 16 million pixels; a file that claims more is no photo of the practice.
constexpr qint64 largestPixels = 16 << 20;

} // namespace

bool PhotoDownload::decodesAsJpeg(const QByteArray &content)
{
    return !decodePhoto(content).isNull();
}

QImage PhotoDownload::decodePhoto(const QByteArray &content)
{
    if (!content.startsWith("\xFF\xD8\xFF"))
        return {};
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer, "jpeg");
    // By the size in the header, since Qt's allocation limit holds for the whole process: the camera's
    // pictures need more.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > largestPixels)
        return {};
    reader.setAutoTransform(true);
    return reader.read();
}

PhotoDownload::PhotoDownload(Model &model)
    : m_model(model)
    , m_loader(model.clock(), Model::CONST_SERVICE_TIMEOUT, WendrixUtils::largestPhotoFile)
{
}

void PhotoDownload::loadImages(const RunToken &run, const Records<TreatmentImageVO> &photos,
                               std::function<void(Outcome)> done)
{
    m_run = run;
    m_imagesToLoad.assign(photos.begin(), photos.end());
    m_done = std::move(done);
    m_outcome = Outcome::Complete;
    m_unreachable = false;
    loadNext();
}

void PhotoDownload::abandon()
{
    Q_ASSERT(!m_run.isCurrent());
    m_run = {};
    m_imagesToLoad.clear();
    m_done = {};
    m_loader.abortAll();
}

void PhotoDownload::loadNext()
{
    while (!m_imagesToLoad.empty()) {
        const auto photo = std::move(m_imagesToLoad.front());
        m_imagesToLoad.pop_front();
        const auto path = WendrixUtils::photoPath(*photo);
        if (photo->deleted) {
            WendrixUtils::deletePhotoFile(*photo);
        } else if (path && !m_unreachable && !WendrixUtils::holdsPhotoFile(*photo)) {
            m_model.busy.setInfoText(u"Bild wird synchronisiert"_s);
            const auto answered = m_run.ofThisRun([this, path](const HttpReply &response) {
                if (!store(*path, response) && response.status != statusNotFound)
                    m_outcome = Outcome::Incomplete;
                // Without a network, each further photo would hold the overlay up to the time limit.
                m_unreachable = response.ending == HttpReply::Ending::Failed && !m_model.isOnline();
                loadNext();
            });
            m_loader.get(*WendrixUtils::photoDownloadUrl(*photo), answered);
            return;
        }
    }
    if (const auto done = std::exchange(m_done, {}))
        done(m_outcome);
}

bool PhotoDownload::store(const QString &path, const HttpReply &response)
{
    if (response.ending == HttpReply::Ending::Insecure) {
        m_model.alert.addShowFaultAlert(
            u"Berechtigungsfehler"_s,
            u"Beim Herunterladen von Bildern ist ein Berechtigungsfehler aufgetreten."_s, response.errorText);
    }
    if (!response.isSuccess() || !decodesAsJpeg(response.body))
        return false;
    if (m_model.platform.files.replace(path, response.body))
        return true;
    m_model.alert.addShowAlert(u"Speicherfehler"_s,
                               u"Beim lokalen Speichern von Bildern ist ein Fehler aufgetreten."_s);
    return false;
}

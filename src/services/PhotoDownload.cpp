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

constexpr quint8 markerStart = 0xFF;
constexpr quint8 endOfImage = 0xD9;
constexpr quint8 startOfScan = 0xDA;

/// Markers that stand alone, without a length: a restart within a scan, and TEM.
bool standsAlone(quint8 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

enum class Stream { Whole, CutInPictureData, Broken };

/// Follows the segments from the start marker on to the end marker. Qt's decoder takes a stream that stops
/// short, fills in what is missing in grey and only warns.
Stream followSegments(QByteArrayView content)
{
    const auto byteAt = [&](qsizetype at) { return quint8(content[at]); };
    bool inPictureData = false;
    qsizetype at = 2;
    while (at + 1 < content.size()) {
        if (byteAt(at) != markerStart)
            return Stream::Broken;
        const quint8 marker = byteAt(at + 1);
        if (marker == markerStart) { // A fill byte before the marker.
            ++at;
            continue;
        }
        at += 2;
        if (marker == endOfImage)
            return Stream::Whole;
        if (standsAlone(marker))
            continue;
        if (at + 1 >= content.size())
            break;
        const qsizetype length = (qsizetype(byteAt(at)) << 8) | byteAt(at + 1);
        if (length < 2)
            return Stream::Broken;
        at += length;
        if (marker != startOfScan)
            continue;
        // The coded data of the scan run to the next marker; a stuffed 0 and a restart belong to them.
        inPictureData = true;
        while (at + 1 < content.size()
               && (byteAt(at) != markerStart || byteAt(at + 1) == 0 || standsAlone(byteAt(at + 1))))
            ++at;
    }
    return inPictureData ? Stream::CutInPictureData : Stream::Broken;
}

} // namespace

bool PhotoDownload::decodesAsJpeg(const QByteArray &content)
{
    return content.startsWith("\xFF\xD8\xFF") && followSegments(content) == Stream::Whole
        && !decodePhoto(content).isNull();
}

bool PhotoDownload::isCutShort(const QByteArray &content)
{
    return content.startsWith("\xFF\xD8\xFF") && followSegments(content) == Stream::CutInPictureData;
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
        } else if (path && !m_unreachable && !WendrixUtils::isPhotoFileElseSetAside(*photo)) {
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

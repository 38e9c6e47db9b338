/*
 * Checks a photo's file on the device and posts it as a multipart form, reporting the end through
 * one callback. What check() reads is what post() sends, so the bytes judged are the bytes that
 * leave the device. A file that fails the check ends the upload before any request is made.
 */
#include "services/PhotoUpload.h"

#include "model/Model.h"
#include "utils/PhotoFiles.h"
#include "utils/RecordNames.h"

using namespace Qt::StringLiterals;

namespace {

/// The upload page answers with a word; its body is not read.
constexpr qint64 largestAcknowledgement = 64 << 10;

// Written by hand because Qt may send a QHttpMultiPart twice.
QByteArray multipartBody(const QByteArray &boundary, const QString &fileName, const QByteArray &content)
{
    // A bare quote in the name would end the filename field early: a"b.jpg is sent as "a%22b.jpg".
    const QByteArray quotedName = '"' + fileName.toUtf8().replace('"', "%22") + '"';
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=" + quotedName
        + "\r\nContent-Type: image/jpeg\r\n\r\n" + content + "\r\n--" + boundary + "--\r\n";
}

} // namespace

PhotoUpload::PhotoUpload(Model &model)
    : m_model(model)
    , m_http(model.clock(), Model::CONST_SERVICE_TIMEOUT, largestAcknowledgement)
{
}

PhotoUpload::Checked PhotoUpload::check(const Model &model, const TreatmentImageVO &photo)
{
    // The same checks as for a download: a link at the name could send any file of the device.
    const auto path = WendrixUtils::photoPath(photo);
    // Without a path there is no content either, so both cases share the refusal below.
    auto content = path ? model.platform.files.read(*path, WendrixUtils::largestPhotoFile) : std::nullopt;
    if (!content) {
        return {{},
                u"%1: keine Datei, eine Verknüpfung oder größer als %2 MiB"_s.arg(
                    WendrixUtils::textInAlert(photo.fileName()),
                    QString::number(WendrixUtils::largestPhotoFile >> 20))};
    }
    if (const auto form = WendrixUtils::photoFormOf(*content); form != WendrixUtils::PhotoForm::Whole)
        return {{}, WendrixUtils::whyNoPhoto(photo.fileName(), form)};
    return {std::move(content), {}};
}

// For a refused file, `done` runs before post() returns; the caller must be ready for it by then.
void PhotoUpload::post(const TreatmentImageVO &photo, const Done &done)
{
    const Checked checked = check(m_model, photo);
    if (!checked.content) {
        done(Outcome::NoPhoto, checked.why);
        return;
    }
    m_model.busy.setInfoText(u"Bild wird synchronisiert"_s);
    // A new boundary for each post; the header and the body must carry the same one, or the server
    // finds no parts.
    const QByteArray boundary = WendrixUtils::createUID().toLatin1();
    m_http.post(QUrl(m_model.uploadURL), "multipart/form-data; boundary=" + boundary,
                multipartBody(boundary, photo.fileName(), *checked.content),
                [done](const HttpReply &response) {
                    // Asked before isSuccess(), as an aborted upload would otherwise count as
                    // Failed.
                    if (response.ending == HttpReply::Ending::Aborted)
                        done(Outcome::Aborted, {});
                    else if (response.ending == HttpReply::Ending::Insecure)
                        done(Outcome::Insecure, response.errorText);
                    else
                        done(response.isSuccess() ? Outcome::Stored : Outcome::Failed, {});
                });
}

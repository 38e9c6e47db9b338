#include "services/PhotoDownload.h"

#include "model/Model.h"
#include "utils/PhotoFiles.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace {

constexpr int statusNotFound = 404;

/// The photos refused at the last runs, a line each: the form, a blank and the file name, which holds no
/// blank at its start.
const QString refusedKey = u"refusedPhotos"_s;

/// So that the key-value store stays small, which is written whole: beyond them, a refused photo comes again
/// unnoted, and is passed over at a later run, once those before it are.
constexpr qsizetype mostRefusedNoted = 1000;

QHash<QString, QByteArray> readRefused(const KeyValues &store)
{
    QHash<QString, QByteArray> refused;
    for (const QString &line : store.value(refusedKey).toStringList()) {
        if (const qsizetype blank = line.indexOf(u' '); blank > 0)
            refused.insert(line.mid(blank + 1), line.left(blank).toLatin1());
    }
    return refused;
}

void writeRefused(KeyValues &store, const QHash<QString, QByteArray> &refused)
{
    QStringList lines;
    for (auto each = refused.cbegin(); each != refused.cend(); ++each)
        lines << QString::fromLatin1(each.value()) + u' ' + each.key();
    lines.sort();
    // Beyond its share of the store, a note of some is better than none.
    while (!lines.isEmpty() && !store.fitsIfRoom(refusedKey, lines))
        lines.resize(lines.size() / 2);
    if (lines != store.value(refusedKey).toStringList())
        // Should it fail, the next run takes each of them for refused the first time: one run later, no loss.
        store.storeIfRoom(refusedKey, lines);
}

} // namespace

PhotoDownload::PhotoDownload(Model &model)
    : m_model(model)
    , m_loader(model.clock(), Model::CONST_SERVICE_TIMEOUT, WendrixUtils::largestPhotoFile)
{
    // A note that an earlier version let grow beyond its share is cut before an upload needs the room.
    writeRefused(m_model.keyValues, readRefused(m_model.keyValues));
}

void PhotoDownload::loadImages(const RunToken &run, const Records<TreatmentImageVO> &photos,
                               std::function<void(Outcome)> done)
{
    m_run = run;
    m_imagesToLoad.assign(photos.begin(), photos.end());
    m_done = std::move(done);
    m_outcome = Outcome::Complete;
    m_unreachable = false;
    m_refusedBefore = readRefused(m_model.keyValues);
    m_refusedNow.clear();
    m_passedOver.clear();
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
            m_model.store.removeFileOnceWritten(*photo);
        } else if (path && m_unreachable) {
            // Not tried: what an earlier run noted of it still holds.
            if (const auto form = m_refusedBefore.constFind(photo->fileName());
                form != m_refusedBefore.cend())
                m_refusedNow.insert(form.key(), form.value());
        } else if (path && !WendrixUtils::setAsideUnlessPhotoFile(*photo)) {
            m_model.busy.setInfoText(u"Bild wird synchronisiert"_s);
            const auto answered = m_run.ofThisRun([this, photo, path](const HttpReply &response) {
                take(*photo, store(*photo, *path, response));
                // Without a network, each further photo would hold the overlay up to the time limit.
                m_unreachable = response.ending == HttpReply::Ending::Failed && !m_model.isOnline();
                loadNext();
            });
            m_loader.get(*WendrixUtils::photoDownloadUrl(*photo), answered);
            return;
        }
    }
    finish();
}

// Only bytes that begin as a JPEG, or that are too long for one, are a form: a page of a portal or of an
// error comes from the way, not from the practice, and the photo is fetched again.
PhotoDownload::Arrival PhotoDownload::store(const TreatmentImageVO &photo, const QString &path,
                                            const HttpReply &response)
{
    if (response.ending == HttpReply::Ending::Insecure) {
        m_model.alert.addShowFaultAlert(
            u"Berechtigungsfehler"_s,
            u"Beim Herunterladen von Bildern ist ein Berechtigungsfehler aufgetreten."_s, response.errorText);
    }
    if (response.ending == HttpReply::Ending::TooLarge) {
        return {Arrival::Refused, "longer",
                u"%1: größer als %2 MiB"_s.arg(WendrixUtils::textInAlert(photo.fileName()),
                                               QString::number(WendrixUtils::largestPhotoFile >> 20))};
    }
    if (response.ending == HttpReply::Ending::Complete && response.status == statusNotFound)
        return {Arrival::NotOnServer};
    if (!response.isSuccess())
        return {Arrival::Missed};
    if (const auto form = WendrixUtils::photoFormOf(response.body); form != WendrixUtils::PhotoForm::Whole) {
        if (!response.body.startsWith("\xFF\xD8\xFF"))
            return {Arrival::Missed};
        return {Arrival::Refused, QCryptographicHash::hash(response.body, QCryptographicHash::Sha256).toHex(),
                WendrixUtils::whyNoPhoto(photo.fileName(), form)};
    }
    if (m_model.platform.files.replace(path, response.body))
        return {Arrival::Stored};
    m_model.alert.addShowAlert(u"Speicherfehler"_s,
                               u"Beim lokalen Speichern von Bildern ist ein Fehler aufgetreten."_s);
    return {Arrival::Missed};
}

void PhotoDownload::take(const TreatmentImageVO &photo, const Arrival &arrival)
{
    if (arrival.kind == Arrival::Missed) {
        m_outcome = Outcome::Incomplete;
    } else if (arrival.kind == Arrival::Refused) {
        // Noted also when passed over, so that it is passed over at once should it come again unchanged.
        if (m_refusedBefore.value(photo.fileName()) == arrival.form)
            m_passedOver.add(photo, arrival.why);
        else
            m_outcome = Outcome::Incomplete;
        if (m_refusedNow.size() < mostRefusedNoted)
            m_refusedNow.insert(photo.fileName(), arrival.form);
    }
}

void PhotoDownload::finish()
{
    const auto done = std::exchange(m_done, {});
    if (!done)
        return;
    // Only the photos refused now are noted; the others came whole or no longer come.
    writeRefused(m_model.keyValues, std::exchange(m_refusedNow, {}));
    m_passedOver.raise(m_model.alert, u"Bilder nicht übernommen"_s,
                       u"Diese Bilder kamen bei zwei Synchronisationen gleich beschädigt oder unvollständig "
                       "aus der Praxis und wurden nicht übernommen. Sie werden erst wieder geladen, wenn die "
                       "Praxis sie ändert. Bitte wenden Sie sich an Ihre Praxis:"_s);
    done(m_outcome);
}

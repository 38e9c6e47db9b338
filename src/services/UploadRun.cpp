#include "services/UploadRun.h"

#include "model/Model.h"
#include "services/DownloadChain.h"
#include "services/FaultMessages.h"
#include "services/UploadAnswers.h"
#include "utils/PendingChanges.h"
#include "utils/PhotoFiles.h"
#include "utils/RecordNames.h"

using namespace Qt::StringLiterals;

namespace {

template <class T>
bool giveUID(T &record, QString T::*field)
{
    return (record.*field).isEmpty() && record.set(field, WendrixUtils::createUID());
}

template <class Kind, class Current>
bool isCurrent(const IWendrixItem &item, const std::shared_ptr<Current> &current)
{
    return dynamic_cast<const Kind *>(&item) && current && current->pkId() == item.pkId();
}

} // namespace

UploadRun::UploadRun(Model &model, UploadCalls &calls, DownloadChain &chain)
    : m_model(model)
    , m_calls(calls)
    , m_chain(chain)
    , m_photoUpload(model)
{
}

void UploadRun::synchronizeInitialData(bool withPhotos)
{
    if (m_busy || m_chain.holdsOverlay())
        return;
    abandon();
    m_run = m_runs.next();
    m_busy = m_model.busy.begin();
    m_failureNotice = m_model.store.tellFailureOnce();
    m_synchronizeImages = withPhotos;
    m_heldBack.clear();
    m_model.tempSynchronizeDate = {};
    WendrixUtils::getSynchronizeData();
    m_openCall = m_calls.getSynchronizeDate(
        m_run, [this](Instant serverTime) { takeServerTime(serverTime); }, [this] { stop(); });
}

bool UploadRun::isRunning() const
{
    return m_busy || m_chain.isRunning();
}

// What an earlier run still has under way is given up, and what it brings later is not heard.
void UploadRun::abandon()
{
    m_runs.giveUp();
    m_calls.cancel(std::exchange(m_openCall, 0));
    m_photoUpload.abort();
    m_chain.abandon();
    stop();
}

void UploadRun::takeServerTime(Instant serverTime)
{
    m_model.tempSynchronizeDate = serverTime;
    if (!serverTime.isValid()) {
        stopWith(u"Verbindungsfehler"_s,
                 u"Die Synchronisieren kann aufgrund eines Verbindungsfehlers nicht ausgeführt werden."_s);
    } else if (storeIdentifiers()) {
        sendHead();
    } else {
        stop();
    }
}

// What the server tells a repeated upload by must be on the disk before it leaves. One write serves the whole
// queue; one for each entry would rewrite the largest files over and over.
bool UploadRun::storeIdentifiers()
{
    bool positionsChanged = false;
    bool schedulesChanged = false;
    for (const auto &entry : m_model.synchronizeData.source()) {
        if (const auto bundle = std::dynamic_pointer_cast<TreatmentAndPositionsVO>(entry)) {
            for (const auto &position : bundle->positions)
                positionsChanged |= giveUID(*position, &TreatmentPositionVO::posGUID);
        } else if (const auto schedule = std::dynamic_pointer_cast<ScheduleVO>(entry)) {
            schedulesChanged |= giveUID(*schedule, &ScheduleVO::scheduleGUID);
        }
    }
    if (positionsChanged)
        m_model.saveLocalTreatmentPositions();
    if (schedulesChanged)
        m_model.saveLocalSchedules();
    if (!m_model.writeOutstandingSaves())
        return false;
    // Only now do the data files hold the keys that the last run's answers gave.
    m_model.sentRecords.keepOnlyThoseOf(m_model);
    return true;
}

void UploadRun::sendHead()
{
    RecordList<IWendrixItem> &queue = m_model.synchronizeData;
    while (!queue.view().empty()) {
        const std::shared_ptr<IWendrixItem> head = queue.view().front();
        if (head->isDeleted())
            deselect(*head);
        const bool sent = !passOver(*head)
            && (sendIfA<CustomerVO>(head) || sendIfA<PatientVO>(head)
                || sendIfA<TreatmentAndPositionsVO>(head) || sendIfA<ScheduleVO>(head)
                || sendIfA<CashVO>(head) || sendIfA<TreatmentImageVO>(head));
        if (sent)
            return;
        queue.remove(*head);
    }
    m_chain.getRemoteData(m_run, m_synchronizeImages, [this] { reportHeldBack(); });
    stop();
}

// A deletion goes whether or not the photo's file is on the device, as one that synchronises without photos
// holds none: the practice would keep the photo for good. Any other photo waits for a run with photos; one
// without a file leaves the device, and the server is not told. One whose treatment has no server key by now
// has lost it with a damaged file, and would be refused for ever. One whose file is none is checked before
// its record leaves, so that the server never holds the record without the file.
bool UploadRun::passOver(const IWendrixItem &head)
{
    const auto *photo = dynamic_cast<const TreatmentImageVO *>(&head);
    if (!photo || photo->deleted)
        return false;
    if (!WendrixUtils::isAnythingAtPhotoName(*photo)) {
        if (const auto stored = m_model.treatmentImages.find(photo->imageId))
            stored->removeItem(IWendrixItem::Force::Yes);
        return true;
    }
    if (!m_synchronizeImages || photo->treatmentId < NO_KEY)
        return true;
    if (const PhotoUpload::Checked checked = PhotoUpload::check(m_model, *photo); !checked.content) {
        m_heldBack.add(*photo, checked.why);
        return true;
    }
    return false;
}

void UploadRun::reportHeldBack()
{
    m_heldBack.raise(
        m_model.alert, u"Bilder nicht gesendet"_s,
        u"Diese Bilder konnten nicht gesendet werden, weil ihre Datei leer, beschädigt oder kein Bild ist. "
        "Sie warten weiter auf dem Gerät. Um ein Bild zu löschen, wählen Sie seine Behandlung, öffnen "
        "\"Kamera\", tippen das Bild an und dann auf \"Löschen\" (Papierkorb). Nehmen Sie es bei Bedarf neu auf:"_s);
}

void UploadRun::deselect(const IWendrixItem &head)
{
    if (isCurrent<CustomerVO>(head, m_model.currentCustomer()))
        m_model.setCurrentCustomer(nullptr);
    else if (isCurrent<PatientVO>(head, m_model.currentPatient()))
        m_model.setCurrentPatient(nullptr);
    else if (isCurrent<TreatmentAndPositionsVO>(head, m_model.currentTreatment()))
        m_model.setCurrentTreatment(nullptr);
}

template <class T>
bool UploadRun::sendIfA(const std::shared_ptr<IWendrixItem> &head)
{
    const auto record = std::dynamic_pointer_cast<T>(head);
    if (!record)
        return false;
    const auto answered = [this, record](const amf::Value &answer) { takeAnswer(record, answer); };
    // From here on the practice may hold the record, whatever becomes of the answer. A note that is not on
    // the disk keeps the record here; the user has been told.
    if (!m_model.sentRecords.note(*record)) {
        stop();
        return true;
    }
    if constexpr (std::is_same_v<T, TreatmentAndPositionsVO>)
        m_openCall = m_calls.synchronizeTreatmentAndPositions(m_run, *record, answered, [this] { stop(); });
    else
        m_openCall = m_calls.synchronize(m_run, record, answered, [this] { stop(); });
    return true;
}

template <class T>
void UploadRun::takeAnswer(const std::shared_ptr<T> &record, const amf::Value &answer)
{
    if constexpr (std::is_same_v<T, TreatmentImageVO>) {
        // The file leaves only once the record's answer has said that the server has stored it.
        if (!record->deleted && UploadAnswers::confirms(m_model, *record, answer))
            return uploadFile(record, answer);
    }
    finishHead(*record, UploadAnswers::apply(m_model, *record, answer));
}

// The photo takes its key only once the file is there, so that after a failure both are sent again.
void UploadRun::uploadFile(const std::shared_ptr<TreatmentImageVO> &photo, const amf::Value &key)
{
    if (!WendrixUtils::isAnythingAtPhotoName(*photo)) {
        UploadAnswers::apply(m_model, *photo, key);
        photo->removeItem();
        stopWith(
            u"Bild nicht verfügbar"_s,
            u"Ein Bild konnte nicht synchronisiert werden, da die Bilddaten auf dem Device nicht verfügbar "
            "waren."_s);
        return;
    }

    m_photoUpload.post(*photo,
                       m_run.ofThisRun([this, photo, key](PhotoUpload::Outcome outcome, const QString &why) {
                           if (outcome == PhotoUpload::Outcome::Stored) {
                               finishHead(*photo, UploadAnswers::apply(m_model, *photo, key));
                           } else if (outcome == PhotoUpload::Outcome::Insecure) {
                               FaultMessages::showFaultMessage(u"Beim Synchronisieren von lokalen Bildern"_s,
                                                               {.message = why, .certificateRefused = true});
                               stop();
                           } else if (outcome == PhotoUpload::Outcome::NoPhoto) {
                               // Its file has changed since it was checked. The photo keeps its temporary
                               // key, so that the record goes again with the file.
                               m_heldBack.add(*photo, why);
                               removeFromQueue(*photo);
                               sendHead();
                           } else if (outcome == PhotoUpload::Outcome::Failed) {
                               stopWith(u"Synchronisationsfehler"_s,
                                        u"Beim Synchronisieren von lokalen Bildern ist ein Fehler "
                                        u"aufgetreten. Bitte starten Sie die "
                                        "Synchronisation erneut."_s,
                                        why);
                           } else {
                               stop();
                           }
                       }));
}

void UploadRun::finishHead(const IWendrixItem &head, bool done)
{
    if (!done) {
        stopWith(u"Synchronisationsfehler"_s,
                 u"Beim Synchronisieren von lokalen Daten ist ein Fehler aufgetreten. Bitte starten Sie die "
                 "Synchronisation erneut."_s);
        return;
    }

    removeFromQueue(head);
    sendHead();
}

// Not by identity: if the screen has rebuilt the queue meanwhile, the treatment is in another bundle.
void UploadRun::removeFromQueue(const IWendrixItem &head)
{
    RecordList<IWendrixItem> &queue = m_model.synchronizeData;
    const auto entry = std::find_if(queue.view().begin(), queue.view().end(), [&](const auto &each) {
        const IWendrixItem &item = *each;
        return typeid(item) == typeid(head) && item.pkId() == head.pkId();
    });
    if (entry != queue.view().end())
        queue.remove(**entry);
}

void UploadRun::stop()
{
    m_busy.reset();
    m_failureNotice.reset();
}

void UploadRun::stopWith(const QString &title, const QString &text, const QString &details)
{
    if (details.isEmpty())
        m_model.alert.addShowAlert(title, text);
    else
        m_model.alert.addShowFaultAlert(title, text, details);
    stop();
}

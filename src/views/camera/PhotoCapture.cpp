/*
 * Takes a photo from the permission request to the stored record. The state goes from Idle,
 * through AwaitingPermission if needed, to AwaitingPicture, then Loading while a worker thread
 * decodes, and to Editing, where the picture can be turned and saved. The camera's answers count
 * only in the state that waits for them, so late ones are ignored. abort() leads back to Idle from
 * anywhere, and save() ends with it as well.
 */
#include "views/camera/PhotoCapture.h"

#include "model/Model.h"
#include "utils/DelayManager.h"
#include "utils/Items.h"
#include "utils/PhotoFiles.h"

#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

/// Runs on a worker thread, so it touches nothing but the bytes it is given.
QImage workingPicture(const QByteArray &content)
{
    return Pictures::capped(WendrixUtils::decodeCameraPicture(content));
}

/// The record is made only once its file is complete.
bool storePhoto(Model &model, const TreatmentVO &treatment, const QImage &picture, const QString &description)
{
    const auto photo = std::make_shared<TreatmentImageVO>();
    photo->uuid = WendrixUtils::createUID();
    const auto path = WendrixUtils::photoPath(*photo);
    const QByteArray content = Pictures::encodeJpeg(Pictures::capped(picture));
    // Any failure returns here, before the model has been touched, so no record points to a
    // missing file.
    if (!path || content.isEmpty() || !model.platform.files.replace(*path, content))
        return false;

    photo->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
    if (model.office)
        photo->officeId = model.office->officeId;
    photo->treatmentId = treatment.treatmentId;
    photo->description = description.trimmed();
    photo->changed = true;
    // Added before the save, which otherwise wouldn't include it.
    model.treatmentImages.add(photo);
    model.saveLocalTreatmentImages();
    return true;
}

} // namespace

PhotoCapture::PhotoCapture(Model &model)
    : m_model(model)
    , m_camera(model.platform.camera)
{
    // One picture is decoded at a time; after a dropped one, the next waits until the worker is
    // free.
    m_decoder.setMaxThreadCount(1);
    connect(&m_camera, &Camera::permissionAnswered, this, &PhotoCapture::onPermissionAnswered);
    connect(&m_camera, &Camera::pictureDelivered, this, &PhotoCapture::onPictureDelivered);
    connect(&m_camera, &Camera::failed, this, &PhotoCapture::onCameraFailed);
    connect(&m_camera, &Camera::cancelled, this, &PhotoCapture::onCameraCancelled);
    connect(&m_model, &Model::eventLocalImageSaved, this, &PhotoCapture::abort);
}

bool PhotoCapture::isViewfinderShown() const
{
    return m_state == State::AwaitingPicture && m_camera.needsViewfinder();
}

void PhotoCapture::start()
{
    // A picture still being decoded from an earlier shot must not appear during this one.
    dropLoading();
    description->setText({});
    if (m_camera.isPermitted())
        return launch();
    // Set before asking, because an answer that came at once would otherwise be ignored.
    setState(State::AwaitingPermission);
    m_camera.requestPermission();
}

void PhotoCapture::save()
{
    if (!hasPicture())
        return;
    const BusyCall busy = m_model.busy.begin();
    // Treatment, picture and text are captured by value, as abort() below clears the picture, and
    // the current treatment could change before this runs.
    const auto store = [this, busy, treatment = m_model.currentTreatment(), picture = m_picture,
                        text = description->text()] {
        if (!treatment || !storePhoto(m_model, *treatment, picture, text)) {
            m_model.alert.addShowAlert(u"Fehler beim Speichern"_s,
                                       u"Beim Speichern des Bildes ist ein Fehler aufgetreten."_s);
        }
        // Emitted after a failure too; the alert is what tells the two apart.
        emit m_model.eventLocalImageSaved();
        busy.release();
    };
    WendrixUtils::showSplashScreen(u"Bild wird lokal gespeichert"_s, this, store);
    abort();
}

// Can be called in any state, also when nothing is under way. Loading is dropped first, so that no
// late result brings a picture back.
void PhotoCapture::abort()
{
    dropLoading();
    m_camera.close();
    setPicture({});
    setState(State::Idle);
}

void PhotoCapture::setViewfinder(QObject *videoOutput)
{
    m_camera.setViewfinder(videoOutput);
}

void PhotoCapture::releaseShutter()
{
    m_camera.releaseShutter();
}

void PhotoCapture::launch()
{
    // A phone may end the app while its camera app is in front.
    m_model.writeOutstandingSaves();
    // Set before the launch for the same reason as in start(): a picture delivered at once must
    // find this state.
    setState(State::AwaitingPicture);
    m_camera.launch();
}

void PhotoCapture::onPermissionAnswered(bool granted)
{
    // After an abort() the answer may still come; it must not open the camera then.
    if (m_state != State::AwaitingPermission)
        return;
    if (granted)
        return launch();
    setState(State::Editing);
    m_model.alert.addShowAlert(
        u"Zugriffsfehler"_s,
        u"Bitte aktivieren Sie für die quarloWendrixApp den Zugriff auf die Kamera. Den "
        "Zugriff können Sie in den Einstellungen des Handies/Tablets aktivieren."_s);
}

void PhotoCapture::onPictureDelivered(const QByteArray &content)
{
    // Also ignores a second delivery, since the first has already moved the state to Loading.
    if (m_state != State::AwaitingPicture)
        return;
    // Decoding and capping a full-size photo takes many frames; the screen goes on meanwhile.
    setState(State::Loading);
    auto *watcher = new QFutureWatcher<QImage>(this);
    m_loading = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Cleared first, so that dropLoading() can't delete the watcher a second time.
        m_loading = nullptr;
        // Deletion has to wait for the event loop, because the watcher is still emitting this
        // signal and its result is read next.
        watcher->deleteLater();
        onPictureLoaded(watcher->result());
    });
    // Set after connecting, so that even a very quick result is reported.
    watcher->setFuture(QtConcurrent::run(&m_decoder, workingPicture, content));
}

void PhotoCapture::onPictureLoaded(const QImage &picture)
{
    setPicture(picture);
    // Content that couldn't be decoded arrives as an empty picture and is reported as a camera
    // error.
    if (hasPicture())
        setState(State::Editing);
    else
        reportCameraError();
}

/// The camera is no longer heard once it has delivered a picture.
void PhotoCapture::onCameraCancelled()
{
    // If an earlier picture is still held, cancelling a new shot doesn't discard it.
    if (m_state != State::Loading && !hasPicture())
        abort();
}

void PhotoCapture::onCameraFailed()
{
    if (m_state == State::AwaitingPicture)
        reportCameraError();
}

void PhotoCapture::reportCameraError()
{
    setState(State::Editing);
    m_model.alert.addShowAlert(u"Fehler"_s,
                               u"Beim Erstellen des Bildes ist ein technischer Fehler aufgetreten."_s);
}

/// Deleting the watcher disconnects it, so the picture is never shown; the worker finishes in vain.
void PhotoCapture::dropLoading()
{
    // Does nothing if no picture is loading, as deleting null is allowed.
    delete std::exchange(m_loading, nullptr);
}

void PhotoCapture::turn(Pictures::Turn direction)
{
    setPicture(Pictures::turned(m_picture, direction));
}

void PhotoCapture::setState(State state)
{
    // Setting the same state again emits nothing, whereas setPicture() always emits.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

void PhotoCapture::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    emit pictureChanged();
}

#include "views/camera/ThumbnailDialog.h"

#include "utils/DelayManager.h"
#include "utils/PhotoFiles.h"
#include "utils/RecordNames.h"
#include "utils/StoredRecords.h"
#include "vo/Keys.h"

using namespace Qt::StringLiterals;

void ThumbnailDialog::setRequest(const Request &request)
{
    m_file = request.file;
    m_photo = request.photo;
    emit photoChanged();
}

bool ThumbnailDialog::mayDelete(const TreatmentImageVO &photo)
{
    return Keys::isTemporaryKey(photo.imageId) && !photo.deleted;
}

void ThumbnailDialog::deletePhoto()
{
    if (!deletable())
        return;
    const auto onAnswer = [dialog = QPointer(this), copy = m_photo](bool confirmed) {
        if (!confirmed || !dialog)
            return;
        // As it stands at the answer: an upload may have given it the server's key meanwhile.
        if (const auto stored = WendrixUtils::storedRecordOf(dialog->m_model.treatmentImages, *copy);
            stored && mayDelete(*stored)) {
            stored->removeItem();
        }
        dialog->close();
    };
    m_model.alert.addConfirmAlert(u"Bild löschen?"_s,
                                  u"Möchten Sie dieses Bild wirklich löschen? Es wird mit seiner Datei vom "
                                  "Gerät entfernt.\n%1"_s.arg(WendrixUtils::describe(*m_photo)),
                                  Alert::Button::Red, onAnswer);
}

void ThumbnailDialog::onShown()
{
    if (m_file.isEmpty())
        return;
    const BusyCall busy = m_model.busy.begin();
    m_model.busy.setInfoText(u"Thumbnail wird geladen"_s);
    DelayManager::callLater(this, [this, busy] {
        busy.release();
        if (isShown())
            load();
    });
}

void ThumbnailDialog::onHidden()
{
    m_zoom.reset();
    setPicture({});
    m_photo.reset();
    emit photoChanged();
}

void ThumbnailDialog::load()
{
    // Only a photo as a download takes it: a planted picture of more pixels would hold the screen.
    setPicture(WendrixUtils::decodePhoto(
        m_model.platform.files.read(m_file, WendrixUtils::largestPhotoFile).value_or(QByteArray())));
    if (m_picture.isNull()) {
        m_model.alert.addShowAlert(
            u"Bildfehler"_s,
            u"Die lokale Bilddatei konnte nicht geladen werden, eventuell befindet sich "
            "das Bild nicht auf dem Device."_s);
    }
}

void ThumbnailDialog::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    emit pictureChanged();
}

#include "views/camera/ThumbnailDialog.h"

#include "services/PhotoDownload.h"
#include "utils/DelayManager.h"
#include "utils/PhotoFiles.h"

using namespace Qt::StringLiterals;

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
}

void ThumbnailDialog::load()
{
    // Only a photo as a download takes it: a planted picture of more pixels would hold the screen.
    setPicture(PhotoDownload::decodePhoto(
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

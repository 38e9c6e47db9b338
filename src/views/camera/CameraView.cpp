/*
 * Fills the photo list whenever the view is shown and empties it when hidden, which also ends a
 * capture under way. Taking and saving are passed on to PhotoCapture.
 */
#include "views/camera/CameraView.h"

#include "utils/Filters.h"
#include "utils/PhotoFiles.h"

using namespace Qt::StringLiterals;

CameraView::CameraView()
{
    connect(photos, &RowModel::tapped, this, &CameraView::openPhoto);
}

QString CameraView::title() const
{
    const auto &treatment = m_model.currentTreatment();
    return treatment ? u"Behandlung: "_s + treatment->name() : u"Behandlungsbilder"_s;
}

void CameraView::takePhoto()
{
    if (m_hasCamera)
        m_capture.start();
}

void CameraView::save()
{
    // The description must have left its text field before PhotoCapture reads it.
    commitFocusedField();
    m_capture.save();
}

void CameraView::onShown()
{
    // Filter first, then refresh, so that the list is filled with the current treatment's images.
    m_model.treatmentImages.setFilter(WendrixUtils::filterTreatmentImages());
    m_model.treatmentImages.refresh();
    photos->setList(m_model.treatmentImages);

    m_hasCamera = m_model.platform.camera.isSupported();
    emit hasCameraChanged();
    if (!m_hasCamera)
        m_model.alert.addShowAlert(u"Keine Kamera"_s, u"Auf dem Device ist keine Kamera verfügbar."_s);
}

void CameraView::onHidden()
{
    m_capture.abort();
    m_zoom.reset();
    photos->setRecords({});
}

void CameraView::openPhoto(int row)
{
    const auto photo = photos->at(row);
    // Clears the selection; the photo was fetched before and stays usable.
    photos->setCurrent(nullptr);
    // The path is dereferenced below, so this check must come first.
    if (WendrixUtils::isAnythingAtPhotoName(*photo))
        emit m_model.eventShowContentDialog(SystemEvent::ShowPhoto{*WendrixUtils::photoPath(*photo), photo});
}

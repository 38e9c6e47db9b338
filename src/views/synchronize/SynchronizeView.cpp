/*
 * Shows the queue of waiting changes and a line about the last synchronisation, and hands the runs
 * themselves to the service manager's uploadRun(). The end of a run comes back through the model's
 * eventSynchronized, which adds the outcome to that line.
 */
#include "views/synchronize/SynchronizeView.h"

#include "services/ServiceManager.h"
#include "utils/PendingChanges.h"

using namespace Qt::StringLiterals;

SynchronizeView::SynchronizeView()
{
    queue->setList(m_model.synchronizeData);
    connect(&m_model, &Model::eventSynchronized, this, &SynchronizeView::synchronizeHandler);
}

void SynchronizeView::setRequest(const SystemEvent::ChangeView &request)
{
    // With no valid date of an earlier synchronisation, a requested run starts at once and takes
    // the photos along without asking.
    if (request.synchronize && !m_model.configuration->synchronizeDate.isValid())
        synchronizeInitialData(true);
}

void SynchronizeView::synchronize()
{
    m_model.alert.addConfirmAlert(
        u"Bilder synchronisieren?"_s,
        u"Das Synchronisieren von Bildern kann bei langsamen Verbindungen einige Minuten dauern! Möchten Sie Bilder mit synchronisieren?"_s,
        Alert::Button::Normal, [this](bool withPhotos) { synchronizeInitialData(withPhotos); });
}

void SynchronizeView::onShown()
{
    // A run has built the queue itself and is working it off.
    if (!ServiceManager::getInstance()->uploadRun().isRunning())
        WendrixUtils::getSynchronizeData();
    // The plain ending carries no status, so an outcome shown earlier does not reappear with the
    // view.
    showLastSynchronization(u" Uhr."_s);
}

void SynchronizeView::onHidden()
{
    setInfo({});
}

void SynchronizeView::synchronizeInitialData(bool withPhotos)
{
    // The success of an earlier run must not stand over a failure of this one.
    showLastSynchronization(u" Uhr."_s);
    ServiceManager::getInstance()->uploadRun().synchronizeInitialData(withPhotos);
}

void SynchronizeView::synchronizeHandler()
{
    // A run may end while the view is hidden; the text was cleared then, and onShown() writes it
    // again.
    if (!isShown())
        return;
    // The data are through, but what waits has not gone.
    const bool photosWait = ServiceManager::getInstance()->uploadRun().photosHeldBack() > 0;
    showLastSynchronization(photosWait ? u" Uhr, Status: Bilder nicht gesendet."_s
                                       : u" Uhr, Status: Erfolgreich."_s);
}

void SynchronizeView::showLastSynchronization(const QString &ending)
{
    // Without a valid date the text stays as it is, so before the first synchronisation it remains
    // empty.
    if (const Instant last = m_model.configuration->synchronizeDate; last.isValid())
        setInfo(u"Letzte Synchronisation: "_s + WendrixUtils::formatDateTime(last) + ending);
}

void SynchronizeView::setInfo(const QString &info)
{
    m_info = info;
    emit infoChanged();
}

/*
 * Keeps the lists of treatments and positions in step with the model's current treatment. Model
 * signals lead to followCurrentTreatment, which marks the row, filters the positions and sets the
 * title; taps and strip actions go to TreatmentActions or change the current treatment. During the
 * fast entry the position list shows fastEntryPositions, until the header dialog's completion or
 * abort signal brings back the stored positions. While the view is hidden its row models are
 * empty, and onShown attaches the lists again.
 */
#include "views/treatment/TreatmentView.h"

#include "utils/Filters.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/FastEntry.h"
#include "views/treatment/TreatmentFilter.h"

using namespace Qt::StringLiterals;

TreatmentView::TreatmentView()
{
    connect(&m_model, &Model::eventCurrentTreatmentSet, this, &TreatmentView::followCurrentTreatment);
    connect(&m_model, &Model::eventUpdateTreatment, this, &TreatmentView::followCurrentTreatment);
    connect(&m_model, &Model::eventCurrentTreatmentRemoved, this, &TreatmentView::onCurrentTreatmentRemoved);
    connect(&m_model, &Model::eventAddFastEntryComplete, this, &TreatmentView::completeFastEntry);
    connect(&m_model, &Model::eventAddFastEntryAbort, this, &TreatmentView::abortFastEntry);
    connect(&m_model, &Model::eventAddTreatmentPosition, this,
            [this](const auto &position) { treatmentPositions->setCurrent(position); });
    // The signal reaches this view even while hidden, when it must not start a transfer.
    connect(&m_model, &Model::eventShowPositionRowDialog, this, [this](const auto &position) {
        if (isShown())
            m_actions.transferAmount(position);
    });

    connect(treatments, &RowModel::tapped, this, &TreatmentView::chooseTreatment);
    connect(treatmentPositions, &RowModel::tapped, this,
            [this](int row) { m_actions.openPosition(treatmentPositions->at(row)); });
    // The title still names the removed treatment, so it falls back to the patient's name, or to
    // nothing without a patient.
    connect(&m_actions, &TreatmentActions::treatmentRemoved, this,
            [this] { setTitle(m_model.currentPatient() ? m_model.currentPatient()->name : QString()); });
}

void TreatmentView::treatmentEditHandler(StripAction action)
{
    switch (action) {
    case StripAction::ADD_TREATMENT:
        return addTreatment();
    case StripAction::EDIT_TREATMENT:
        return m_actions.editTreatment();
    case StripAction::REMOVE_TREATMENT:
        return m_actions.removeTreatment();
    case StripAction::ADD_TREATMENT_POSITION:
        return m_actions.addPosition();
    case StripAction::ADD_SCALE:
        return m_actions.addScale();
    default:
        return;
    }
}

void TreatmentView::search()
{
    filterTreatments();
    if (searchText->text().trimmed().isEmpty())
        emit scrollToTopRequested();
}

void TreatmentView::onShown()
{
    // The filter has to be set first, because indexPhotos and the choice of the first treatment
    // work on the filtered list.
    filterTreatments();
    indexPhotos();
    treatments->setList(m_model.treatments);
    // Not needed when a new treatment is about to be added, since addTreatment clears the current
    // one anyway.
    if (!m_model.currentTreatment() && !m_addNewTreatment)
        m_model.setCurrentTreatment(treatments->at(0));
    followCurrentTreatment();
    treatmentPositions->setList(m_model.treatmentPositions);
    // The flag is cleared as it is read, so showing the view again does not add another treatment.
    if (std::exchange(m_addNewTreatment, false))
        addTreatment();
}

void TreatmentView::onHidden()
{
    treatments->setRecords({});
    treatmentPositions->setRecords({});
}

void TreatmentView::addTreatment()
{
    if (!m_model.currentCustomer() || !m_model.medic)
        return;
    m_model.setCurrentTreatment(nullptr);
    const auto treatment = std::make_shared<TreatmentVO>();
    treatment->medicId = m_model.medic->medicId;
    treatment->customerId = m_model.currentCustomer()->customerId;
    // Positions left from an earlier fast entry must not end up in this treatment. The list then
    // shows the fast entry in place of the stored positions.
    m_model.fastEntryPositions.clear();
    treatmentPositions->setList(m_model.fastEntryPositions);
    emit m_model.eventShowContentDialog(SystemEvent::EditTreatment{treatment});
}

void TreatmentView::chooseTreatment(int row)
{
    const auto treatment = treatments->at(row);
    const auto &current = m_model.currentTreatment();
    // Compared by key. Tapping the current treatment again changes nothing and does not repeat the
    // offer to restore a deleted one.
    if (current && current->treatmentId == treatment->treatmentId)
        return;
    m_model.setCurrentTreatment(treatment);
    if (treatment->deleted)
        m_actions.offerRestore();
}

void TreatmentView::followCurrentTreatment()
{
    const auto &current = m_model.currentTreatment();
    treatments->setCurrent(current ? m_model.treatments.find(current->treatmentId) : nullptr);
    // The selected position may belong to the treatment that was current before.
    treatmentPositions->setCurrent(nullptr);
    filterPositions();
    setTreatmentTitle();
}

/// Behind the screen's back this means another customer or patient, to whom the old search does not apply.
void TreatmentView::onCurrentTreatmentRemoved()
{
    if (!isShown()) {
        setTitle({});
        searchText->setText({});
        filterTreatments();
    }
    followCurrentTreatment();
}

void TreatmentView::completeFastEntry(double newTreatmentId)
{
    // The positions are taken over before the list is switched, so the stored list can show them
    // right away.
    FastEntry::takeOver(newTreatmentId);
    showStoredPositions();
}

/// Also the end of every edit in the header dialog that stored no new positions.
void TreatmentView::abortFastEntry()
{
    m_model.fastEntryPositions.clear();
    showStoredPositions();
    if (const auto &current = m_model.currentTreatment())
        WendrixUtils::calculateVSum(current->treatmentId);
}

void TreatmentView::showStoredPositions()
{
    // The filter is renewed even while hidden; the list itself is then attached by onShown.
    filterPositions();
    if (isShown())
        treatmentPositions->setList(m_model.treatmentPositions);
}

void TreatmentView::filterTreatments()
{
    m_model.treatments.setFilter(treatmentFilter(searchText->text()));
    // The filter fixes its search text when it is built, so it is replaced on each call and the
    // collection refreshed after that.
    m_model.refreshTreatmentCollection();
}

void TreatmentView::filterPositions()
{
    m_model.treatmentPositions.setFilter(WendrixUtils::filterTreatmentPositions());
    m_model.refreshTreatmentPositionCollection();
}

void TreatmentView::indexPhotos()
{
    // Holds one photo, the first found, for each listed treatment that has any; the others get no
    // entry.
    Records<TreatmentImageVO> firstPhotos;
    for (const auto &treatment : m_model.treatments.view()) {
        const auto photos =
            m_model.treatmentImages.where(&TreatmentImageVO::treatmentId, treatment->treatmentId);
        if (!photos.empty())
            firstPhotos.push_back(photos.front());
    }
    m_model.rendererImageCollection.setSource(std::move(firstPhotos));
}

void TreatmentView::setTreatmentTitle()
{
    const auto &patient = m_model.currentPatient();
    const auto &customer = m_model.currentCustomer();
    // With neither patient nor customer the title stays as it was.
    if (!patient && !customer)
        return;
    const auto &treatment = m_model.currentTreatment();
    // The patient's name goes before the customer's. A patient "Bella" and a treatment labelled
    // "Kontrolle" give "Bella (Kontrolle)"; without a treatment the name stands alone.
    setTitle((patient ? patient->name : customer->name)
             + (treatment ? u" (%1)"_s.arg(treatment->label()) : QString()));
}

void TreatmentView::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged();
}

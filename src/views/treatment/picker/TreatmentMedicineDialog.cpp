/*
 * Runs the article picker, from search through choice to handing on a filled position. A tapped
 * article goes to the waiting time dialog if there are entries for it; both answers, and the case
 * without entries, end in setMedicine(), which fills the position and passes it to handOn().
 * setRequest() has to come before showing, because onShown() takes the first search from the
 * position. Hiding drops all state of the showing.
 */
#include "views/treatment/picker/TreatmentMedicineDialog.h"

#include "views/medicine/ArticleFilters.h"
#include "views/treatment/picker/ArticlePosition.h"

using namespace Constants;

TreatmentMedicineDialog::TreatmentMedicineDialog()
{
    rows->setList(m_model.medicine);
    connect(rows, &RowModel::tapped, this, &TreatmentMedicineDialog::chooseArticle);
    connect(&m_search, &ListSearch::requested, this, &TreatmentMedicineDialog::filterList);
    // The pointer to the entry is used only during the call.
    connect(&m_waitingTimeDialog, &WaitingTimeDialog::chosen, this,
            [this](const WaitingTimeVO &entry) { setMedicine(&entry); });
    connect(&m_waitingTimeDialog, &WaitingTimeDialog::abortWaitingTime, this,
            [this] { setMedicine(nullptr); });
}

void TreatmentMedicineDialog::setRequest(const Request &request)
{
    m_position = deepCopy(request.position);
    m_fastEntry = request.fastEntry;
}

QStringList TreatmentMedicineDialog::filterTypes()
{
    return {TYPE_A, TYPE_G, TYPE_K, TYPE_L, TYPE_T, TYPE_V};
}

void TreatmentMedicineDialog::toggleType(const QString &type)
{
    // The empty text drops the current search words, so a tap on a type button starts over with
    // the type alone.
    m_search.start({}, m_search.typeAfterTapOn(type));
}

void TreatmentMedicineDialog::enterManually()
{
    if (!m_position)
        return;
    ArticlePosition::prepareManual(*m_position, m_search.type());
    handOn(SystemEvent::EditPosition{m_position, m_fastEntry});
}

void TreatmentMedicineDialog::enterFreeText()
{
    if (m_position)
        handOn(SystemEvent::EditFreeText{m_position, m_fastEntry});
}

void TreatmentMedicineDialog::onShown()
{
    // Only the first letter counts, so "ab" preselects "A". A letter without a button preselects
    // nothing.
    const QString type = m_position ? m_position->type.left(1).toUpper() : QString();
    m_search.start(m_position ? m_position->name : QString(),
                   filterTypes().contains(type) ? type : QString());
}

void TreatmentMedicineDialog::onHidden()
{
    // With position and article cleared below, an answer that still arrives finds nothing to fill.
    m_waitingTimeDialog.hide();
    m_position = nullptr;
    m_fastEntry = false;
    m_currentMedicine = nullptr;
    rows->setCurrent(nullptr);
    m_search.start();

    // The filters sit on the model's own lists, not on this dialog, and would otherwise stay in
    // force after it closes.
    m_model.medicine.setFilter(ArticleFilters::medicineFilter({}, {}));
    m_model.medicine.refresh();
    m_model.scales.setFilter({});
    m_model.refreshScaleCollection();
}

void TreatmentMedicineDialog::filterList()
{
    // A search that comes due after closing must not replace the catalogue's filter.
    if (!isShown())
        return;
    rows->setCurrent(nullptr);
    m_model.medicine.setFilter(ArticleFilters::medicineFilter(m_search.type(), m_search.text()));
    m_model.medicine.refresh();
}

void TreatmentMedicineDialog::chooseArticle()
{
    // Kept apart from the list's selection, which a search that is still due would clear behind the choice.
    m_currentMedicine = rows->current();
    // Also empty without a current treatment or for an article without a name; the article is then
    // taken with its own periods.
    auto entries = ArticlePosition::offeredWaitingTimes(*m_currentMedicine);
    if (entries.empty())
        setMedicine(nullptr);
    else
        m_waitingTimeDialog.offer(m_currentMedicine->name, std::move(entries));
}

void TreatmentMedicineDialog::setMedicine(const WaitingTimeVO *entry)
{
    if (!m_position || !m_currentMedicine)
        return;
    SystemEvent::EditPosition request{m_position, m_fastEntry};
    // The article goes first, because the entry replaces only part of its values and relies on the
    // rest being there.
    ArticlePosition::takeArticle(request, *m_currentMedicine, m_search.type());
    if (entry)
        ArticlePosition::takeWaitingTime(request, *entry);
    handOn(request);
}

void TreatmentMedicineDialog::handOn(const SystemEvent::ContentDialog &request)
{
    emit m_model.eventShowContentDialog(request);
    close();
}

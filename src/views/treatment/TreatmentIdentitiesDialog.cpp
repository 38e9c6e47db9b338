/*
 * Shows the requested patients, flips the selected flag of a tapped one and passes the whole
 * request to the callback on accept. Since search filters a copy of the list, ticked patients that
 * are hidden still count.
 */
#include "views/treatment/TreatmentIdentitiesDialog.h"

#include "utils/Items.h"

TreatmentIdentitiesDialog::TreatmentIdentitiesDialog()
{
    connect(rows, &RowModel::tapped, this, &TreatmentIdentitiesDialog::toggle);
}

void TreatmentIdentitiesDialog::search()
{
    const QString text = searchText->text().toLower();
    Records<PatientVO> found = m_request.identities;
    std::erase_if(found, [&](const auto &patient) { return !patient->name.toLower().contains(text); });
    rows->setRecords(std::move(found));
}

void TreatmentIdentitiesDialog::accept()
{
    // Emptied before the call, so one request is answered at most once.
    if (const auto callback = std::exchange(m_request.callback, nullptr))
        callback(WendrixUtils::aabIdentitiesToList(m_request.identities));
    close();
}

void TreatmentIdentitiesDialog::onShown()
{
    searchText->setText({});
    search();
}

void TreatmentIdentitiesDialog::toggle(int row)
{
    const auto patient = rows->at(row);
    patient->set(&PatientVO::selected, !patient->selected);
    rows->setCurrent(nullptr);
}

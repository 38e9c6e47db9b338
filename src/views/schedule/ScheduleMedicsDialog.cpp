/*
 * Tapping a row flips the medic's selected flag at once, but the appointments are filtered anew
 * only when the dialog is hidden, so several ticks cost one refresh.
 */
#include "views/schedule/ScheduleMedicsDialog.h"

#include "utils/DelayManager.h"
#include "utils/Filters.h"

using namespace Qt::StringLiterals;

ScheduleMedicsDialog::ScheduleMedicsDialog()
{
    medics->setList(m_model.medics);
    connect(medics, &RowModel::tapped, this, [this](int row) {
        const auto medic = medics->at(row);
        medic->set(&MedicVO::selected, !medic->selected);
        medics->setCurrent(nullptr);
    });
}

void ScheduleMedicsDialog::setRequest(const Request &)
{
    m_model.medics.setFilter({WendrixUtils::filterMedics});
    m_model.medics.refresh();
}

void ScheduleMedicsDialog::onHidden()
{
    // The busy handle is taken while the callback is being built, so before the filtering, and
    // released after the refresh.
    WendrixUtils::showSplashScreen(u"Termine werden gefiltert"_s, this, [this, busy = m_model.busy.begin()] {
        m_model.schedules.setFilter({WendrixUtils::filterSchedules});
        m_model.refreshScheduleCollection();
        busy.release();
    });
}

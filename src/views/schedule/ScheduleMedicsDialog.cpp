#include "views/schedule/ScheduleMedicsDialog.h"

#include "utils/DelayManager.h"
#include "utils/Filters.h"
#include "views/renderer/Rows.h"

using namespace Qt::StringLiterals;

ScheduleMedicsDialog::ScheduleMedicsDialog()
    : m_medics(new RecordModel<MedicVO>(Rows::medic(), this))
{
    m_medics->setList(m_model.medics);
    connect(m_medics, &RowModel::tapped, this, [this](int row) {
        const auto medic = m_medics->at(row);
        medic->set(&MedicVO::selected, !medic->selected);
        m_medics->setCurrent(nullptr);
    });
}

void ScheduleMedicsDialog::setRequest(const Request &)
{
    m_model.medics.setFilter({WendrixUtils::filterMedics});
    m_model.medics.refresh();
}

void ScheduleMedicsDialog::onHidden()
{
    WendrixUtils::showSplashScreen(u"Termine werden gefiltert"_s, this, [this, busy = m_model.busy.begin()] {
        m_model.schedules.setFilter({WendrixUtils::filterSchedules});
        m_model.refreshScheduleCollection();
        busy.release();
    });
}

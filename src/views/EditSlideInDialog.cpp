/*
 * Supplies the action strip with the buttons that suit the current state. setState() selects a
 * column, and its signal makes both the visibility and cells() be read anew; cells() then filters
 * one constant table. A tap comes back as the number of its action and is passed on as a signal.
 * Whether a call is possible is tracked apart from this, through the customer signals of the
 * model.
 */
#include "views/EditSlideInDialog.h"

#include <QSize>

using namespace Qt::StringLiterals;

namespace {

struct Cell
{
    StripState state;
    StripAction action;
    const char *name;
    const char *label;
    const char *icon;
};

using enum StripState;
using enum StripAction;

// The order here is the order within a column. HIDDEN has no entries, so cells() is empty for it.
// A new action needs a row here to be offered.
constexpr Cell allCells[] = {
    {STATE_CUSTOMER, CALL_CUSTOMER, "btnCallCustomer", "Anrufen", "phone"},
    {STATE_CUSTOMER, ADD_CUSTOMER, "btnAddCustomer", "Neu", "customer-add"},
    {STATE_CUSTOMER, EDIT_CUSTOMER, "btnEditCustomer", "Ändern", "customer-edit"},
    {STATE_CUSTOMER, REMOVE_CUSTOMER, "btnRemoveCustomer", "Löschen", "customer-remove"},
    {STATE_CUSTOMER, SHOW_CUSTOMER_TREATMENTS, "btnCustomerTreatments", "Behandl.", "treatment-add"},
    {STATE_PATIENT, ADD_PATIENT, "btnAddPatient", "Neu", "patient-add"},
    {STATE_PATIENT, EDIT_PATIENT, "btnEditPatient", "Ändern", "patient-edit"},
    {STATE_PATIENT, REMOVE_PATIENT, "btnRemovePatient", "Löschen", "patient-remove"},
    {STATE_PATIENT, SHOW_PATIENT_TREATMENTS, "btnPatientTreatments", "Behandl.", "treatment-add"},
    {STATE_TREATMENT, ADD_TREATMENT, "btnAddTreatment", "Neu", "treatment-add"},
    {STATE_TREATMENT, EDIT_TREATMENT, "btnEditTreatment", "Ändern", "treatment-edit"},
    {STATE_TREATMENT, REMOVE_TREATMENT, "btnRemoveTreatment", "Löschen", "treatment-remove"},
    {STATE_TREATMENT, ADD_TREATMENT_POSITION, "btnAddPosition", "Position", "medicine-add"},
    {STATE_TREATMENT, ADD_SCALE, "btnAddScale", "Staffel", "package-add"},
    {STATE_SCHEDULE, ADD_SCHEDULE, "btnAddSchedule", "Neu", "schedule-add"},
    {STATE_SCHEDULE, SCHEDULE_DAY_VIEW, "btnDayView", "Tag", "calendar-day"},
    {STATE_SCHEDULE, SCHEDULE_WEEK_VIEW, "btnWeekView", "Woche", "calendar-week"},
    {STATE_SCHEDULE, SCHEDULE_MONTH_VIEW, "btnMonthView", "Monat", "calendar-month"},
    {STATE_SCHEDULE, SCHEDULE_MEDIC_FILTER, "btnFilterMedics", "Ärzte", "medic-filter"},
};

// The first density that matches decides the base size, and the font size adds up to two steps to
// it. At dpi320 a large font gives 100 + 20 by 115 + 20, so 120 by 135; a font size other than
// large or medium adds nothing.
QSize cellSize(const DeviceMetrics &metrics, int fontSize)
{
    const int step = fontSize == Model::CONST_FONT_SIZE_LARGE ? 2
        : fontSize == Model::CONST_FONT_SIZE_MEDIUM           ? 1
                                                              : 0;
    if (metrics.dpi480 || metrics.dpi640)
        return QSize(140, 165) + QSize(10, 10) * step;
    if (metrics.dpi320)
        return QSize(100, 115) + QSize(10, 10) * step;
    return QSize(80, 80) + QSize(5, 5) * step;
}

} // namespace

// The size is worked out once, matching the CONSTANT property, so a later change of the font size
// does not reach an existing strip. m_model is declared before m_buttonSize and therefore already
// initialised when it is read here.
EditSlideInDialog::EditSlideInDialog()
    : m_buttonSize(cellSize(m_model.metrics, m_model.fontSize))
{
    connect(&m_model, &Model::eventCurrentCustomerSet, this, &EditSlideInDialog::customerHandler);
    connect(&m_model, &Model::eventUpdateCustomer, this, &EditSlideInDialog::customerHandler);
}

void EditSlideInDialog::setState(StripState state)
{
    // The new state is stored before the signal goes out, so that listeners read the new column.
    // Setting the same state again emits nothing.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

QVariantList EditSlideInDialog::cells() const
{
    QVariantList rows;
    for (const Cell &cell : allCells) {
        if (cell.state == m_state) {
            // The action travels as an int because clickHandler() takes one and casts it back to
            // StripAction.
            rows << QVariantMap{{u"name"_s, cell.name},
                                {u"label"_s, cell.label},
                                {u"icon"_s, cell.icon},
                                {u"action"_s, int(cell.action)},
                                {u"isCall"_s, cell.action == CALL_CUSTOMER}};
        }
    }
    return rows;
}

void EditSlideInDialog::customerHandler()
{
    const auto &customer = m_model.currentCustomer();
    // Without a current customer this is false, so a call is not offered.
    m_canCall = customer && customer->hasPhoneNumber();
    emit canCallChanged();
}

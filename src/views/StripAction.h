#pragma once

/// What a cell of the action strip asks of the module view on screen.
enum class StripAction {
    CALL_CUSTOMER,
    ADD_CUSTOMER,
    EDIT_CUSTOMER,
    REMOVE_CUSTOMER,
    SHOW_CUSTOMER_TREATMENTS,
    ADD_PATIENT,
    EDIT_PATIENT,
    REMOVE_PATIENT,
    SHOW_PATIENT_TREATMENTS,
    ADD_TREATMENT,
    EDIT_TREATMENT,
    REMOVE_TREATMENT,
    ADD_TREATMENT_POSITION,
    ADD_SCALE,
    ADD_SCHEDULE,
    SCHEDULE_DAY_VIEW,
    SCHEDULE_WEEK_VIEW,
    SCHEDULE_MONTH_VIEW,
    SCHEDULE_MEDIC_FILTER,
};

/// Which column of cells the action strip shows.
enum class StripState { HIDDEN, STATE_CUSTOMER, STATE_PATIENT, STATE_TREATMENT, STATE_SCHEDULE };

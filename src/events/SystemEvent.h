/*
 * Describes requests to change the screen or open a content dialog as plain values, so that a
 * sender needs only this header and the bus. A sender fills ChangeView, or one of the dialog
 * structs held by ContentDialog, and emits it. Each dialog struct names its DialogId in a static
 * constant, so a std::visit over the variant reads id and data together, with no separate tag that
 * could disagree with them.
 */
#pragma once

#include "vo/AllRecords.h"

#include <functional>
#include <variant>

/// The payloads of the events on the EventBus.
namespace SystemEvent {

enum class ViewId {
    CAMERA_VIEW,
    CUSTOMER_VIEW,
    CASH_VIEW,
    LOGIN_VIEW,
    MEDICINE_VIEW,
    PATIENT_VIEW,
    PATIENT_SEARCH_VIEW,
    REGISTER_VIEW,
    SCHEDULES_VIEW,
    SETTINGS_VIEW,
    SYNCHRONIZE_VIEW,
    TREATMENT_VIEW,
};

// Each value is named by exactly one struct below. A new dialog needs a value here, a struct with
// its dialog constant and a place in the ContentDialog variant.
enum class DialogId {
    CUSTOMER_CALL_DIALOG,
    CUSTOMER_EDIT_DIALOG,
    MEDICINE_EDIT_DIALOG,
    MEMO_DIALOG,
    PATIENT_EDIT_DIALOG,
    SCHEDULE_DIALOG,
    SCHEDULE_MEDICS_DIALOG,
    THUMBNAIL_DIALOG,
    TREATMENT_EDIT_DIALOG,
    TREATMENT_IDENTITIES_DIALOG,
    TREATMENT_MEDICINE_DIALOG,
    TREATMENT_MEMO_DIALOG,
    TREATMENT_POSITIONS_DIALOG,
    TREATMENT_POSITIONS_ROW_DIALOG,
    TREATMENT_SCALE_DIALOG,
};

struct ChangeView
{
    // Designated initialisers must follow this field order, as in {.view = ..., .synchronize =
    // true}, so moving a field breaks such callers.
    ViewId view = ViewId::CUSTOMER_VIEW;
    bool synchronize = false; ///< Starts the first synchronisation at once, if there has been none.
    bool newItem = false;     ///< The treatment screen begins a new treatment.
};

// As the first alternative, this is what a default-constructed ContentDialog holds, with a null
// customer.
struct CallCustomer
{
    static constexpr auto dialog = DialogId::CUSTOMER_CALL_DIALOG;
    std::shared_ptr<CustomerVO> customer;
};

struct EditCustomer
{
    static constexpr auto dialog = DialogId::CUSTOMER_EDIT_DIALOG;
    std::shared_ptr<CustomerVO> customer;
};

struct ShowMedicine
{
    static constexpr auto dialog = DialogId::MEDICINE_EDIT_DIALOG;
    std::shared_ptr<MedicineVO> medicine;
};

struct ShowMemo
{
    static constexpr auto dialog = DialogId::MEMO_DIALOG;
    QString memo;
};

struct EditPatient
{
    static constexpr auto dialog = DialogId::PATIENT_EDIT_DIALOG;
    std::shared_ptr<PatientVO> patient;
};

struct EditSchedule
{
    static constexpr auto dialog = DialogId::SCHEDULE_DIALOG;
    std::shared_ptr<ScheduleVO> schedule;
};

struct ChooseScheduleMedics
{
    static constexpr auto dialog = DialogId::SCHEDULE_MEDICS_DIALOG;
};

struct ShowPhoto
{
    static constexpr auto dialog = DialogId::THUMBNAIL_DIALOG;
    QString file; ///< A path of the file storage.
    std::shared_ptr<TreatmentImageVO> photo;
};

struct EditTreatment
{
    static constexpr auto dialog = DialogId::TREATMENT_EDIT_DIALOG;
    std::shared_ptr<TreatmentVO> treatment;
};

struct ChooseIdentities
{
    static constexpr auto dialog = DialogId::TREATMENT_IDENTITIES_DIALOG;
    Records<PatientVO> identities;
    // May be empty, and std::function throws std::bad_function_call when an empty one is called.
    std::function<void(const QString &)> callback;
};

struct PickMedicine
{
    static constexpr auto dialog = DialogId::TREATMENT_MEDICINE_DIALOG;
    std::shared_ptr<TreatmentPositionVO> position;
    bool fastEntry = false;
};

// Has the same fields as PickMedicine, so the type alone tells the two requests apart.
struct EditFreeText
{
    static constexpr auto dialog = DialogId::TREATMENT_MEMO_DIALOG;
    std::shared_ptr<TreatmentPositionVO> position;
    bool fastEntry = false;
};

struct EditPosition
{
    static constexpr auto dialog = DialogId::TREATMENT_POSITIONS_DIALOG;
    std::shared_ptr<TreatmentPositionVO> position;
    bool fastEntry = false;
    QString indication;
    QString animalType;
    bool calculateNewPrice = false;
    int qsIndicationId = NO_KEY;
    QString description;
};

struct TransferAmount
{
    static constexpr auto dialog = DialogId::TREATMENT_POSITIONS_ROW_DIALOG;
    std::shared_ptr<TreatmentPositionVO> position;
    // Copying the list copies pointers; the records stay shared with the sender.
    Records<TreatmentPositionVO> positions;
};

struct PickScale
{
    static constexpr auto dialog = DialogId::TREATMENT_SCALE_DIALOG;
};

/// A request for a content dialog; its type says which.
using ContentDialog =
    std::variant<CallCustomer, EditCustomer, ShowMedicine, ShowMemo, EditPatient, EditSchedule,
                 ChooseScheduleMedics, ShowPhoto, EditTreatment, ChooseIdentities, PickMedicine, EditFreeText,
                 EditPosition, TransferAmount, PickScale>;

} // namespace SystemEvent

/*
 * Maps the id of a view or dialog to the row that tells how to build and drive it. The helper
 * templates turn a class into such a row, with function pointers that create it and pass it
 * requests or strip taps through its base class. Both find() functions search a static table and
 * return a pointer into it, or null for an id without a row. StartView keeps such pointers, in
 * callbacks too, which holds because the tables live until the program ends.
 */
#include "views/Routes.h"

#include "views/camera/CameraView.h"
#include "views/camera/ThumbnailDialog.h"
#include "views/cash/CashView.h"
#include "views/customer/CustomerCallDialog.h"
#include "views/customer/CustomerEditDialog.h"
#include "views/customer/CustomerView.h"
#include "views/dialogs/MemoDialog.h"
#include "views/login/WelcomeView.h"
#include "views/medicine/MedicineDialog.h"
#include "views/medicine/MedicineView.h"
#include "views/patient/PatientEditDialog.h"
#include "views/patient/PatientSearchView.h"
#include "views/patient/PatientView.h"
#include "views/schedule/ScheduleDialog.h"
#include "views/schedule/ScheduleMedicsDialog.h"
#include "views/schedule/ScheduleView.h"
#include "views/settings/SettingsView.h"
#include "views/synchronize/SynchronizeView.h"
#include "views/treatment/TreatmentEditDialog.h"
#include "views/treatment/TreatmentFreeTextDialog.h"
#include "views/treatment/TreatmentIdentitiesDialog.h"
#include "views/treatment/TreatmentPositionRowDialog.h"
#include "views/treatment/TreatmentView.h"
#include "views/treatment/picker/TreatmentMedicineDialog.h"
#include "views/treatment/picker/TreatmentScaleDialog.h"
#include "views/treatment/position/TreatmentPositionDialog.h"

namespace {

using enum SystemEvent::ViewId;
using enum StripState;

// Gives different classes the same function pointer type, so that they fit in one table column.
// The caller owns the result.
template <class Base, class T>
std::unique_ptr<Base> create()
{
    return std::make_unique<T>();
}

// For a view without action cells: the empty strip entry means HIDDEN and no handler, so StartView
// drops taps on the strip.
template <class T>
ViewRoute view(SystemEvent::ViewId id, const char *name, void (EventBus::*completionEvent)() = nullptr)
{
    // StartView keys its views by this meta object, so rows with the same class share one
    // instance.
    return {id, name, &T::staticMetaObject, create<BaseView, T>, {}, completionEvent};
}

// The handler is a template argument rather than a parameter, so the lambda below captures nothing
// and converts to the plain function pointer in the row.
template <class T, void (T::*editHandler)(StripAction)>
ViewRoute view(SystemEvent::ViewId id, const char *name, StripState strip,
               void (EventBus::*completionEvent)() = nullptr)
{
    // With the class as sole template argument this resolves to the overload above, not to itself.
    ViewRoute route = view<T>(id, name, completionEvent);
    // The cast holds only if the handler is given a view that this row's class created. StartView
    // ensures it by looking the view up by the row's type.
    route.strip = {strip,
                   [](BaseView &view, StripAction action) { (static_cast<T &>(view).*editHandler)(action); }};
    return route;
}

// The id is taken from the dialog's Request type and so isn't repeated in the table.
template <class T>
DialogRoute dialog(const char *name, QStringView statusText)
{
    return {T::Request::dialog, name, statusText, create<DialogView, T>,
            [](DialogView &dialog, const SystemEvent::ContentDialog &request) {
                // std::get throws if the request holds another type, so the row must have been
                // found by the id of this same request.
                static_cast<T &>(dialog).setRequest(std::get<typename T::Request>(request));
            }};
}

// The array's size is deduced. If two rows had the same id, the first would win.
template <class Route, std::size_t count, class Id>
const Route *findIn(const Route (&table)[count], Id id)
{
    const Route *route = std::find_if(table, table + count, [=](const Route &row) { return row.id == id; });
    return route == table + count ? nullptr : route;
}

} // namespace

const ViewRoute *Routes::find(SystemEvent::ViewId id)
{
    // Both welcome rows name the same class, so going from REGISTER_VIEW to LOGIN_VIEW reuses the
    // one WelcomeView.
    static const ViewRoute views[] = {
        view<WelcomeView>(REGISTER_VIEW, "welcomeView"),
        view<WelcomeView>(LOGIN_VIEW, "welcomeView"),
        view<CustomerView, &CustomerView::customerEditHandler>(CUSTOMER_VIEW, "customerView", STATE_CUSTOMER,
                                                               &Model::eventCustomerViewComplete),
        view<PatientView, &PatientView::patientEditHandler>(PATIENT_VIEW, "patientView", STATE_PATIENT,
                                                            &Model::eventPatientViewComplete),
        view<PatientSearchView>(PATIENT_SEARCH_VIEW, "patientSearchView",
                                &Model::eventPatientSearchViewComplete),
        view<CashView>(CASH_VIEW, "cashView"),
        view<TreatmentView, &TreatmentView::treatmentEditHandler>(
            TREATMENT_VIEW, "treatmentView", STATE_TREATMENT, &Model::eventTreatmentViewComplete),
        view<CameraView>(CAMERA_VIEW, "cameraView"),
        view<MedicineView>(MEDICINE_VIEW, "medicineView"),
        view<ScheduleView, &ScheduleView::scheduleEditHandler>(SCHEDULES_VIEW, "scheduleView",
                                                               STATE_SCHEDULE),
        view<SettingsView>(SETTINGS_VIEW, "settingsView"),
        view<SynchronizeView>(SYNCHRONIZE_VIEW, "synchronizeView"),
    };
    return findIn(views, id);
}

const DialogRoute *Routes::find(SystemEvent::DialogId id)
{
    static const DialogRoute dialogs[] = {
        dialog<CustomerCallDialog>("customerCallDialog", u"Initialisiere Telefon Dialog"),
        dialog<CustomerEditDialog>("customerEditDialog", u"Initialisiere Kunden Dialog"),
        dialog<PatientEditDialog>("patientEditDialog", u"Initialisiere Patienten Dialog"),
        dialog<MedicineDialog>("medicineDialog", u"Initialisiere Arzneien Dialog"),
        dialog<TreatmentMedicineDialog>("treatmentMedicineDialog", u"Initialisiere Arzneien Dialog"),
        dialog<TreatmentScaleDialog>("treatmentScaleDialog", u"Initialisiere Staffel Dialog"),
        dialog<MemoDialog>("memoDialog", u"Initialisiere Memofeld Dialog"),
        dialog<ScheduleDialog>("scheduleDialog", u"Initialisiere Termin Dialog"),
        dialog<ScheduleMedicsDialog>("scheduleMedicsDialog", u"Initialisiere Ärzte Dialog"),
        dialog<TreatmentEditDialog>("treatmentEditDialog", u"Initialisiere Behandlungen Dialog"),
        dialog<TreatmentIdentitiesDialog>("treatmentIdentitiesDialog", u"Initialisiere Identitäten Dialog"),
        dialog<TreatmentPositionDialog>("treatmentPositionsDialog",
                                        u"Initialisiere Behandlungspositionen Dialog"),
        dialog<TreatmentPositionRowDialog>("treatmentPositionsRowDialog",
                                           u"Initialisiere Behandlungspositionen Dialog"),
        dialog<TreatmentFreeTextDialog>("treatmentMemoDialog", u"Initialisiere Freitext Dialog"),
        dialog<ThumbnailDialog>("thumbnailDialog", u"Initialisiere Thumbnail Dialog"),
    };
    return findIn(dialogs, id);
}

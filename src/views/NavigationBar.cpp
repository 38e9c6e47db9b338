/*
 * Drives the navigation bar from one constant table of buttons. A click is looked up by its index
 * in that table, checked against what the button needs, and then either requests a view change
 * through the model or calls a function. The width of the application decides how many buttons
 * stand in the bar; the rest belong to the call-out. That is closed on a click, on a refresh and
 * when the navigation is hidden.
 */
#include "views/NavigationBar.h"

#include "utils/DelayManager.h"
#include "views/login/Account.h"

using namespace Qt::StringLiterals;

namespace {

// What must be active before the target of a button may be opened.
enum class Needs { Nothing, Customer, Treatment };

// The target is either a view to change to or a function to call. A button that needs something
// also has to carry a refusal text, since clickHandler() shows it as the alert's message.
struct NavigationButton
{
    const char *name;
    const char *calloutName;
    const char *label;
    const char *icon;
    std::variant<SystemEvent::ViewId, void (*)()> target;
    Needs needs = Needs::Nothing;
    const char *refusal = nullptr;
};

void showAbout()
{
    Model *model = Model::getInstance();
    model->alert.addAboutAlert("Version "_L1 + model->version);
}

// clang-format off
constexpr NavigationButton navigationButtons[] = {
    {"btnCustomer", "btnCalloutCustomer", "Kunde", "customer", Model::CUSTOMER_VIEW},
    {"btnPatient", "btnCalloutPatient", "Patient", "patient", Model::PATIENT_VIEW, Needs::Customer,
     "Um einen Patienten bearbeiten zu können, müssen Sie zunächst einen aktiven Kunden im Kundenmodul auswählen."},
    {"btnTreatment", "btnCalloutTreatment", "Behandlung", "treatment", Model::TREATMENT_VIEW, Needs::Customer,
     "Um eine Behandlung bearbeiten zu können, müssen Sie einen aktiven Kunden im Kundenmodul auswählen."},
    {"btnPatientSearch", "btnCalloutPatientSearch", "Suche", "patient-search", Model::PATIENT_SEARCH_VIEW},
    {"cameraButton", "btnCalloutButton", "Kamera", "camera", Model::CAMERA_VIEW, Needs::Treatment,
     "Sie benötigen eine aktive Behandlung, um ein Foto zu erstellen."},
    {"btnSchedule", "btnCalloutSchedule", "Termin", "schedule", Model::SCHEDULES_VIEW},
    {"btnCash", "btnCalloutCash", "Kasse", "cash", Model::CASH_VIEW, Needs::Customer,
     "Um die Kasse bearbeiten zu können, müssen Sie einen aktiven Kunden im Kundenmodul auswählen."},
    {"btnMedicine", "btnCalloutMedicine", "Artikel", "medicine", Model::MEDICINE_VIEW},
    {"btnSynchronize", "btnCalloutSynchronize", "Datensync ...", "usb-stick", Model::SYNCHRONIZE_VIEW},
    {"btnAbout", "btnCalloutAbout", "Version", "info", showAbout},
    {"btnSettings", "btnCalloutSettings", "Einstellungen", "settings", Model::SETTINGS_VIEW},
    {"btnLogout", "btnCalloutLogout", "Abmelden", "logout", Account::logOut},
};
// clang-format on

constexpr int buttonCount = std::size(navigationButtons);

} // namespace

NavigationBar::NavigationBar()
{
    connect(&m_model, &Model::eventApplicationResized, this,
            [this] { DelayManager::callLater(this, [this] { refreshNavigationBar(); }); });
    refreshNavigationBar();
}

// A view without a button of its own gives the index 12, one past the last button, so none is
// marked.
void NavigationBar::showNavigation(SystemEvent::ViewId activeView)
{
    const auto active = std::find_if(std::begin(navigationButtons), std::end(navigationButtons),
                                     [=](const NavigationButton &button) {
                                         // Null for buttons that call a function, such as the one
                                         // for logging out, so these never match a view.
                                         const auto *view = std::get_if<SystemEvent::ViewId>(&button.target);
                                         return view && *view == activeView;
                                     });
    m_activeIndex = int(active - std::begin(navigationButtons));
    m_shown = true;
    // One signal serves both the index and the visibility, so both are set before it.
    emit activeChanged();
}

void NavigationBar::hideNavigation()
{
    closeCallout();
    m_shown = false;
    emit activeChanged();
}

// The rows keep the order of the table, because clickHandler() takes the position of a row as its
// index. Reordering the table moves the buttons and also changes which of them fall into the
// call-out.
QVariantList NavigationBar::buttons()
{
    QVariantList rows;
    for (const NavigationButton &button : navigationButtons) {
        rows << QVariantMap{{u"name"_s, button.name},
                            {u"calloutName"_s, button.calloutName},
                            {u"label"_s, button.label},
                            {u"icon"_s, button.icon}};
    }
    return rows;
}

// The index must be a position in buttons(), from 0 to 11. The call-out closes first, so it is
// gone even when the click ends in an alert. The need is tested before the target, so a refused
// button neither changes the view nor calls its function.
void NavigationBar::clickHandler(int index)
{
    closeCallout();
    const NavigationButton &button = navigationButtons[index];
    if (button.needs == Needs::Customer && !m_model.currentCustomer())
        m_model.alert.addShowAlert(u"Kein aktiver Kunde"_s, QString::fromUtf8(button.refusal));
    else if (button.needs == Needs::Treatment && !m_model.currentTreatment())
        m_model.alert.addShowAlert(u"Keine aktive Behandlung"_s, QString::fromUtf8(button.refusal));
    else if (const auto *view = std::get_if<SystemEvent::ViewId>(&button.target))
        emit m_model.eventChangeView({*view});
    else
        std::get<void (*)()>(button.target)();
}

void NavigationBar::refreshNavigationBar()
{
    closeCallout();
    // One place stays free for the call-out button.
    const int places =
        WendrixUtils::toInt32(m_model.applicationWidth / m_model.metrics.navigationButtonWidth) - 1;
    // A width of 800 with buttons of 100 leaves 7 places, so 7 buttons stand in the bar and 5 in
    // the call-out. The place is kept free even when nothing is left over: at 1200 there are 11 in
    // the bar, and all 12 appear from 1300 on. The clamp turns the -1 of a width below one button
    // into 0.
    m_barCount = std::clamp(places, 0, buttonCount);
    emit barCountChanged();
}

void NavigationBar::closeCallout()
{
    // Emits only if it was open, so the repeated calls from the other methods cause no needless
    // updates.
    if (std::exchange(m_calloutOpen, false))
        emit calloutOpenChanged();
}

/*
 * Connects the customer list, the search field and the action strip with the model's current
 * customer. A tapped row goes through choose to the model, and the model's events come back
 * through showCurrentCustomer, which marks the row and renews the title; the view keeps no current
 * customer of its own. Actions other than adding work on that current customer and mostly end in
 * an event that opens a dialog or another view. Each showing also either offers a first
 * synchronisation or runs the reminders.
 */
#include "views/customer/CustomerView.h"

#include "services/ServiceManager.h"
#include "utils/Filters.h"
#include "utils/Items.h"
#include "utils/RecordNames.h"
#include "utils/StoredRecords.h"
#include "views/customer/UpkeepReminders.h"

using namespace Qt::StringLiterals;

CustomerView::CustomerView()
{
    customers->setList(m_model.customers);
    connect(customers, &RowModel::tapped, this, &CustomerView::choose);
    connect(&m_model, &Model::eventCurrentCustomerSet, this, &CustomerView::showCurrentCustomer);
    // Changes to the current customer's data matter here as well, since the title contains its
    // name and open amount.
    connect(&m_model, &Model::eventUpdateCustomer, this, &CustomerView::showCurrentCustomer);
    connect(&m_model, &Model::eventCurrentCustomerRemoved, this, &CustomerView::currentCustomerRemoved);
}

void CustomerView::creationComplete()
{
    markLoggedIn();
    emit m_model.eventCustomerViewComplete();
    emit m_model.eventCloseSplashScreen();
}

void CustomerView::customerEditHandler(StripAction action)
{
    // Handled before the current customer is asked for, as adding does not need one.
    if (action == StripAction::ADD_CUSTOMER) {
        emit m_model.eventShowContentDialog(SystemEvent::EditCustomer{std::make_shared<CustomerVO>()});
        return;
    }
    const auto customer = m_model.currentCustomer();
    if (!customer)
        return;

    if (action == StripAction::CALL_CUSTOMER) {
        call(customer);
    } else if (action == StripAction::EDIT_CUSTOMER) {
        // The dialog opens only if the record may be edited at present. It gets the model's own
        // record and makes its copy itself.
        if (WendrixUtils::ChangedRecords().add(customer).allow(u"Kunde nicht bearbeitbar"_s))
            emit m_model.eventShowContentDialog(SystemEvent::EditCustomer{customer});
    } else if (action == StripAction::REMOVE_CUSTOMER) {
        askToRemove(*customer);
    } else if (action == StripAction::SHOW_CUSTOMER_TREATMENTS) {
        // The patient is cleared before the view changes, so that the treatments open for the
        // customer and not for a patient chosen earlier.
        m_model.setCurrentPatient(nullptr);
        emit m_model.eventChangeView({.view = Model::TREATMENT_VIEW, .newItem = true});
    }
}

QString CustomerView::title() const
{
    const auto &customer = m_model.currentCustomer();
    if (!customer)
        return u"Kunden"_s;
    const QString title = u"Kunde: "_s + customer->name;
    // Both values are filled in by one call of arg, so a "%2" inside a customer's name is not
    // taken for a place to fill.
    if (customer->dunningAmount > 0)
        return u"%1 (%2 € offen)"_s.arg(title, WendrixUtils::formatDecimalNumber(customer->dunningAmount));
    return title;
}

void CustomerView::search()
{
    // A search without text goes to the top of the list, so the current customer's row is not shown first.
    const bool toTop = searchText->text().trimmed().isEmpty();
    customers->setRevealsCurrent(!toTop);
    m_model.customers.setFilter(WendrixUtils::filterCustomers(searchText->text()));
    m_model.refreshCustomerCollection();
    // Switched back on for later refreshes, which have nothing to do with this search.
    customers->setRevealsCurrent(true);
    if (toTop)
        emit scrollToTopRequested();
}

void CustomerView::onShown()
{
    markLoggedIn();
    // Every practice has appointment types, so without them nothing has been downloaded yet.
    if (m_model.scheduleTypes.source().empty()) {
        offerFirstSynchronization();
    } else {
        // Left out on an empty device, where the offer to synchronise takes the place of the
        // reminders.
        UpkeepReminders::remindToSynchronize();
        UpkeepReminders::checkAppVersion();
    }
    showCurrentCustomer();
}

void CustomerView::markLoggedIn()
{
    // Reached from creationComplete and from every showing, so it has to bear being repeated.
    ServiceManager::getInstance()->startSyncTimer();
    m_model.applicationLoggedIn = true;
}

void CustomerView::offerFirstSynchronization()
{
    m_model.alert.addConfirmAlert(
        u"Keine Daten vorhanden"_s,
        u"Es sind keine Daten auf dem Gerät vorhanden. Möchten Sie die Daten jetzt vom Server synchronisieren?"_s,
        Alert::Button::Normal, [this](bool confirmed) {
            if (confirmed)
                emit m_model.eventChangeView({.view = Model::SYNCHRONIZE_VIEW, .synchronize = true});
        });
}

void CustomerView::showCurrentCustomer()
{
    customers->setCurrent(m_model.currentCustomer());
    emit titleChanged();
}

void CustomerView::currentCustomerRemoved()
{
    // While the view is shown, the user's search text stays; otherwise it is cleared, so that the
    // next showing starts with the whole list.
    if (isShown())
        return;
    searchText->setText({});
    search();
}

void CustomerView::choose(int row)
{
    const auto customer = customers->at(row);
    // Compared by key and not by pointer. Tapping the current customer again changes nothing, and
    // therefore does not repeat the question about restoring either.
    if (const auto &current = m_model.currentCustomer();
        current && current->customerId == customer->customerId)
        return;
    // Comes before askToRestore, whose answer acts on the current customer.
    m_model.setCurrentCustomer(customer);
    if (customer->deleted)
        askToRestore();
}

void CustomerView::call(const std::shared_ptr<CustomerVO> &customer)
{
    if (customer->hasPhoneNumber()) {
        emit m_model.eventShowContentDialog(SystemEvent::CallCustomer{customer});
    } else {
        m_model.alert.addShowAlert(
            u"Keine Telefonnummer hinterlegt"_s,
            u"Für den aktuellen Benutzer sind bisher keine Telefonnummern hinterlegt."_s);
    }
}

void CustomerView::askToRemove(const CustomerVO &customer)
{
    // Keys from zero up are refused here; a negative one marks a customer that was created in the
    // app.
    if (customer.customerId >= 0) {
        m_model.alert.addShowAlert(
            u"Kunde nicht löschbar"_s,
            u"In der App können nur neu angelegte Kunden gelöscht werden. Löschen Sie den Kunden bitte über die Wendrix Software und führen Sie anschließend eine Synchronisation aus."_s);
        return;
    }
    m_model.alert.addConfirmAlert(
        u"Kunde löschen"_s,
        u"Möchten Sie den Kunden \"%1\" wirklich löschen? Es werden darüber hinaus alle mit dem Kunden verbundenen Daten gelöscht."_s
            .arg(WendrixUtils::textInAlert(customer.name)),
        Alert::Button::Red, [this](bool confirmed) {
            // The answer comes later, when the reference passed in may no longer be valid, so the
            // current customer is read anew and may be missing by then.
            if (const auto current = m_model.currentCustomer(); confirmed && current)
                current->removeItem();
        });
}

void CustomerView::askToRestore()
{
    m_model.alert.addConfirmAlert(
        u"Kunde wiederherstellen?"_s,
        u"Der selektierte Kunde ist als gelöscht markiert, möchten Sie das Löschen rückgängig machen? Alle abhängigen Daten werden dabei wieder hergestellt!"_s,
        Alert::Button::Red, [this](bool confirmed) {
            // As with removal, the customer is taken at the time of the answer, not of the
            // question.
            if (const auto current = m_model.currentCustomer(); confirmed && current)
                WendrixUtils::removeItemReverse(*current);
        });
}

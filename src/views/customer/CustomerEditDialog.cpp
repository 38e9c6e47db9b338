/*
 * Moves a customer between a record and the form's fields, and checks the entries before they are
 * stored. setRequest takes a deep copy and fills the form from it; save checks the fields and then
 * either adds that copy to the model as a new customer or applies the form to the stored record.
 * Which way it goes depends on the copy's key, and an empty m_customer means there is nothing to
 * save. Plain text fields go through one table in both directions, while the identifier, the
 * country and the abroad flag are handled one by one.
 */
#include "views/customer/CustomerEditDialog.h"

#include "utils/DelayManager.h"
#include "utils/Items.h"
#include "utils/StoredRecords.h"
#include "views/controls/PlainTextFields.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

constexpr int identifierLength = 8;

/// The fields that are stored as typed, without the white space around them.
constexpr PlainTextField<CustomerEditDialog, CustomerVO> plainFields[] = {
    {&CustomerEditDialog::tiSalutation, &CustomerVO::salutation},
    {&CustomerEditDialog::tiName, &CustomerVO::name},
    {&CustomerEditDialog::tiSearchName, &CustomerVO::searchName},
    {&CustomerEditDialog::tiVatNumber, &CustomerVO::vatNumber},
    {&CustomerEditDialog::tiCustomerGroup, &CustomerVO::customerGroup},
    {&CustomerEditDialog::tiStreet, &CustomerVO::street},
    {&CustomerEditDialog::tiPostCode, &CustomerVO::postCode},
    {&CustomerEditDialog::tiCity, &CustomerVO::city},
    {&CustomerEditDialog::tiEmail, &CustomerVO::email},
    {&CustomerEditDialog::tiPhone1, &CustomerVO::phone1},
    {&CustomerEditDialog::tiPhone2, &CustomerVO::phone2},
    {&CustomerEditDialog::tiMobile, &CustomerVO::mobile},
    {&CustomerEditDialog::tiFax, &CustomerVO::fax},
    {&CustomerEditDialog::taMemo, &CustomerVO::memo},
};

bool isFilled(const FieldText *field)
{
    return !field->text().trimmed().isEmpty();
}

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression address = [] {
        const QString word = uR"([\p{L}\d!#$%&'*+/=?^_`{|}~-]+)"_s;
        const QString label = uR"([\p{L}\d]([\p{L}\d-]*[\p{L}\d])?)"_s;
        return QRegularExpression(QRegularExpression::anchoredPattern(
            uR"(%1(\.%1)*@(%2\.)+\p{L}[\p{L}\d-]*[\p{L}\d])"_s.arg(word, label)));
    }();
    return address.match(text).hasMatch();
}

} // namespace

CustomerEditDialog::CustomerEditDialog()
{
    cmbCountries->setList(m_model.countries);
    connect(tiSearchName, &FieldText::edited, this, &CustomerEditDialog::proposeIdentifier);
}

void CustomerEditDialog::setRequest(const Request &request)
{
    if (!request.customer)
        return;
    // Typing must not reach the model's record before save, hence the copy.
    m_customer = deepCopy(request.customer);
    fillForm(*m_customer);
}

void CustomerEditDialog::onShown()
{
    m_identifierUUID = createUID();
    infoMode->close();
}

void CustomerEditDialog::onHidden()
{
    // With m_customer empty, isNew is false, proposeIdentifier does nothing and save returns at
    // once.
    m_customer.reset();
    fillForm(CustomerVO());
}

void CustomerEditDialog::fillForm(const CustomerVO &customer)
{
    fillPlainTextFields(*this, plainFields, customer);
    tiIdentifier->setText(customer.customerIdentifier);
    // A negative id stands for no country, so nothing is looked up and the selection is cleared.
    cmbCountries->setSelectedItem(customer.countryId >= 0 ? getCountryById(customer.countryId) : nullptr);
    // Set directly rather than by setEntrepreneurAbroad, so that loading a record neither alters
    // its flag nor raises the alert.
    m_entrepreneurAbroad = customer.entrepreneurAbroad;
    emit entrepreneurAbroadChanged();
    emit customerChanged();
}

void CustomerEditDialog::proposeIdentifier()
{
    // A customer whose key is not negative keeps its identifier when the search name is edited.
    if (m_customer && m_customer->customerId < 0) {
        tiIdentifier->setText(
            generateIdentifier(tiSearchName->text().toUpper().trimmed(), m_identifierUUID, identifierLength));
    }
}

void CustomerEditDialog::setEntrepreneurAbroad(bool abroad)
{
    m_entrepreneurAbroad = abroad && isCountryAbroad();
    // Emitted after a refusal too, so that a control which already shows the option as on reads
    // the value back.
    emit entrepreneurAbroadChanged();
    if (m_entrepreneurAbroad != abroad) {
        m_model.alert.addShowAlert(
            u"Unternehmer im Ausland"_s,
            u"Zum Aktivieren dieser Option muß ein entsprechendes Land im Ausland gewählt werden."_s);
    }
}

bool CustomerEditDialog::isCountryAbroad() const
{
    if (const auto &country = cmbCountries->selectedItem())
        return !m_model.office || country->code != m_model.office->state;
    // The desktop program may have stored a country that this device does not list.
    return m_customer && m_customer->countryId >= 0;
}

void CustomerEditDialog::save()
{
    // Comes first, because the checks and readForm take their values from the fields.
    commitFocusedField();
    if (!m_customer || !checkEntries())
        return;

    // From here on a second tap finds nothing to add.
    if (m_customer->customerId == NO_KEY)
        add(std::exchange(m_customer, nullptr));
    else
        update();
}

bool CustomerEditDialog::checkEntries()
{
    // The chain stops at the first entry that fails, so one attempt to save raises one message at
    // most.
    return require(isFilled(tiName), u"Bitte geben Sie einen Namen ein."_s)
        && require(isFilled(tiSearchName), u"Bitte geben Sie einen Suchnamen ein."_s) && checkAbroad()
        && require(isFilled(tiStreet), u"Bitte geben Sie einen Strasse ein."_s)
        && require(isFilled(tiPostCode), u"Bitte geben Sie eine PLZ ein."_s)
        && require(isFilled(tiCity), u"Bitte geben Sie eine Stadt ein."_s)
        && require(!isFilled(tiEmail) || isEmailAddress(tiEmail->text().trimmed()),
                   u"Bitte geben Sie eine valide Email-Adresse ein."_s);
}

bool CustomerEditDialog::checkAbroad()
{
    const bool wanted = m_entrepreneurAbroad;
    // The country may have changed since the option was switched on. If it is no longer foreign,
    // this clears the flag, shows the message and stops the save; the next attempt then passes
    // this check with the option off.
    setEntrepreneurAbroad(wanted);
    return m_entrepreneurAbroad == wanted;
}

bool CustomerEditDialog::require(bool given, const QString &request)
{
    if (!given)
        m_model.alert.addShowAlert(u"Fehlende Angaben"_s, request);
    return given;
}

void CustomerEditDialog::readForm(CustomerVO &customer) const
{
    readPlainTextFields(*this, plainFields, customer);
    customer.customerIdentifier = tiIdentifier->text().toUpper();
    // Runs after the plain fields are read, as it needs the new search name. A negative key with a
    // typed identifier of, say, five characters gets a generated one of eight.
    if (customer.customerId < 0 && customer.customerIdentifier.size() != identifierLength)
        customer.customerIdentifier =
            generateIdentifier(customer.searchName, m_identifierUUID, identifierLength);
    // Without a selection the stored countryId stays, which preserves a country that the list does
    // not offer.
    if (const auto &country = cmbCountries->selectedItem())
        customer.countryId = country->countryId;
    customer.entrepreneurAbroad = m_entrepreneurAbroad;
    customer.changed = true;
}

void CustomerEditDialog::add(const std::shared_ptr<CustomerVO> &customer)
{
    readForm(*customer);
    // The key is set before the customer enters the list, so that it is never there under NO_KEY.
    customer->setTemporaryPrimaryKey(temporaryPkId());
    m_model.customers.add(customer);
    m_model.saveLocalCustomers(Resort::No);
    // m_customer is already empty here, so the lambda holds the customer itself until it runs.
    DelayManager::callLater(this, [this, customer] {
        m_model.setCurrentCustomer(customer);
        close();
    });
}

// A synchronisation may have run under the dialog: an upload gives the customer the server's key, and a
// download may take it away.
void CustomerEditDialog::update()
{
    static const EditTarget customers{DataFile::Customers, u"Kunde nicht gespeichert"_s, u"Der Kunde"_s,
                                      u"Er"_s};
    const auto stored = editStoredRecord(m_model.customers, *m_customer, customers,
                                         [this](CustomerVO &customer) { readForm(customer); });
    // If nothing was stored, the dialog stays open and the entries are kept.
    if (!stored)
        return;
    setCustomerAddress(*stored);
    close();
}

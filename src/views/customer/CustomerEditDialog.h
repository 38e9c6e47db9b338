/*
 * Declares the form behind the customer dialog: one object per field, which the QML side binds to
 * by name, and the copy being edited. The field objects live as long as the dialog and are
 * refilled for each request, so they hold no record of their own. What is typed stays in them
 * until save, which passes the checks first and then reads the form into a customer.
 */
#pragma once

#include "views/DialogView.h"
#include "views/controls/Choice.h"
#include "views/controls/InfoMode.h"

/// Creates a customer, or changes one by way of a copy.
class CustomerEditDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY customerChanged)
    Q_PROPERTY(FieldText *tiSalutation MEMBER tiSalutation CONSTANT)
    Q_PROPERTY(FieldText *tiName MEMBER tiName CONSTANT)
    Q_PROPERTY(FieldText *tiSearchName MEMBER tiSearchName CONSTANT)
    Q_PROPERTY(FieldText *tiIdentifier MEMBER tiIdentifier CONSTANT)
    Q_PROPERTY(FieldText *tiVatNumber MEMBER tiVatNumber CONSTANT)
    Q_PROPERTY(FieldText *tiCustomerGroup MEMBER tiCustomerGroup CONSTANT)
    Q_PROPERTY(FieldText *tiStreet MEMBER tiStreet CONSTANT)
    Q_PROPERTY(FieldText *tiPostCode MEMBER tiPostCode CONSTANT)
    Q_PROPERTY(FieldText *tiCity MEMBER tiCity CONSTANT)
    Q_PROPERTY(FieldText *tiEmail MEMBER tiEmail CONSTANT)
    Q_PROPERTY(FieldText *tiPhone1 MEMBER tiPhone1 CONSTANT)
    Q_PROPERTY(FieldText *tiPhone2 MEMBER tiPhone2 CONSTANT)
    Q_PROPERTY(FieldText *tiMobile MEMBER tiMobile CONSTANT)
    Q_PROPERTY(FieldText *tiFax MEMBER tiFax CONSTANT)
    Q_PROPERTY(FieldText *taMemo MEMBER taMemo CONSTANT)
    Q_PROPERTY(ChoiceModel *cmbCountries MEMBER cmbCountries CONSTANT)
    Q_PROPERTY(bool entrepreneurAbroad READ isEntrepreneurAbroad WRITE setEntrepreneurAbroad NOTIFY
                   entrepreneurAbroadChanged)
    Q_PROPERTY(InfoMode *infoMode MEMBER infoMode CONSTANT)

public:
    using Request = SystemEvent::EditCustomer;

    // Fills the country list and ties the identifier's proposal to edits of the search name.
    CustomerEditDialog();

    // A request without a customer is ignored and leaves the form as it was.
    void setRequest(const Request &request);
    // False while no customer is loaded, as after hiding.
    bool isNew() const { return m_customer && m_customer->customerId == NO_KEY; }

    /// Switching it on is refused, with a message, unless the country is a foreign one.
    void setEntrepreneurAbroad(bool abroad);
    bool isEntrepreneurAbroad() const { return m_entrepreneurAbroad; }

    // Does nothing without a loaded customer, and leaves the dialog open when a check fails.
    Q_INVOKABLE void save();

    // The pointers are const and the objects children of the dialog, which deletes them; this is
    // what lets the properties be CONSTANT.
    FieldText *const tiSalutation = new FieldText(this);
    FieldText *const tiName = new FieldText(this);
    FieldText *const tiSearchName = new FieldText(this);
    FieldText *const tiIdentifier = new FieldText(this);
    FieldText *const tiVatNumber = new FieldText(this);
    FieldText *const tiCustomerGroup = new FieldText(this);
    FieldText *const tiStreet = new FieldText(this);
    FieldText *const tiPostCode = new FieldText(this);
    FieldText *const tiCity = new FieldText(this);
    FieldText *const tiEmail = new FieldText(this);
    FieldText *const tiPhone1 = new FieldText(this);
    FieldText *const tiPhone2 = new FieldText(this);
    FieldText *const tiMobile = new FieldText(this);
    FieldText *const tiFax = new FieldText(this);
    FieldText *const taMemo = new FieldText(this);
    // May have no selection, when the customer has no country or has one that is not listed.
    Choice<CountryVO> *const cmbCountries = new Choice<CountryVO>(this);
    InfoMode *const infoMode = new InfoMode(this);

signals:
    // Also stands for isNew, so it has to follow each change of the loaded customer.
    void customerChanged();
    void entrepreneurAbroadChanged();

private:
    void onShown() override;
    void onHidden() override;

    void fillForm(const CustomerVO &customer);
    // Overwrites the identifier field, but only for a customer with a negative key.
    void proposeIdentifier();
    bool isCountryAbroad() const;

    bool checkEntries();
    // Not a mere test: it may switch the option off and show a message.
    bool checkAbroad();
    // Returns `given` unchanged, so that calls can be chained with &&.
    bool require(bool given, const QString &request);

    void readForm(CustomerVO &customer) const;
    void add(const std::shared_ptr<CustomerVO> &customer);
    // Looks the record up again by way of the copy, instead of writing to a pointer kept since the
    // dialog opened.
    void update();

    std::shared_ptr<CustomerVO> m_customer; ///< The copy.
    // Renewed at each showing, so that proposals made during one showing are all built from the
    // same value.
    QString m_identifierUUID;
    bool m_entrepreneurAbroad = false;
};

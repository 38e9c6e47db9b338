/*
 * Lists those of a customer's numbers for which diallingForm finds a valid form, and turns the
 * chosen one into a tel: URL for the device.
 */
#include "views/customer/CustomerCallDialog.h"

using namespace Qt::StringLiterals;

namespace {

QString diallingForm(const QString &number)
{
    // A number that is not valid becomes an empty string, by which showNumbersOf leaves it out.
    return WendrixUtils::getValidPhoneNumber(number).value_or(QString());
}

} // namespace

void CustomerCallDialog::setRequest(const Request &request)
{
    if (request.customer)
        showNumbersOf(*request.customer);
}

void CustomerCallDialog::call(const QString &number)
{
    // The list holds numbers as written, so the dialling form is made again here.
    m_model.platform.device.openUrl(QUrl(u"tel:"_s + diallingForm(number)));
    close();
}

void CustomerCallDialog::showNumbersOf(const CustomerVO &customer)
{
    const std::pair<QString, QString> numbers[] = {
        {u"phone1"_s, customer.phone1},
        {u"phone2"_s, customer.phone2},
        {u"mobile"_s, customer.mobile},
    };
    m_customerName = customer.name;
    m_numbers.clear();
    for (const auto &[field, number] : numbers) {
        if (!diallingForm(number).isEmpty())
            m_numbers << QVariantMap{{u"field"_s, field}, {u"number"_s, number}};
    }
    emit customerChanged();
}

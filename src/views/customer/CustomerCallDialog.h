#pragma once

#include "views/DialogView.h"

/// Offers a customer's telephone numbers and hands the tapped one to the device.
class CustomerCallDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString customerName MEMBER m_customerName NOTIFY customerChanged)
    Q_PROPERTY(QVariantList numbers MEMBER m_numbers NOTIFY customerChanged)

public:
    using Request = SystemEvent::CallCustomer;

    void setRequest(const Request &request);

    /// Takes the number as it is written.
    Q_INVOKABLE void call(const QString &number);

signals:
    void customerChanged();

private:
    void onHidden() override { showNumbersOf(CustomerVO()); }
    void showNumbersOf(const CustomerVO &customer);

    QString m_customerName;
    QVariantList m_numbers; ///< Those that can be dialled, each with its `number` and its `field`'s name.
};

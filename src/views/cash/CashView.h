#pragma once

#include "views/BaseView.h"
#include "views/cash/CashRules.h"
#include "views/controls/Choice.h"
#include "views/controls/InfoMode.h"
#include "views/renderer/Rows.h"

/// Books a payment of the current customer in two steps: the treatments to pay, then the amounts.
class CashView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(bool paying READ isPaying NOTIFY stepChanged)
    Q_PROPERTY(bool discountAllowed MEMBER m_discountAllowed NOTIFY stepChanged)
    Q_PROPERTY(QString newPositions READ newPositions NOTIFY stepChanged)
    Q_PROPERTY(QString syncPositions READ syncPositions NOTIFY stepChanged)
    Q_PROPERTY(QString currentCashAmount READ currentCashAmount NOTIFY stepChanged)
    Q_PROPERTY(RowModel *liCashItems MEMBER liCashItems CONSTANT)
    Q_PROPERTY(FieldText *tiAmount MEMBER tiAmount CONSTANT)
    Q_PROPERTY(FieldText *tiDiscount MEMBER tiDiscount CONSTANT)
    Q_PROPERTY(FieldText *tiAusbuchen MEMBER tiAusbuchen CONSTANT)
    Q_PROPERTY(FieldText *tiReceiptNo MEMBER tiReceiptNo CONSTANT)
    Q_PROPERTY(ChoiceModel *cmbPaymentType MEMBER cmbPaymentType CONSTANT)
    Q_PROPERTY(bool receipt MEMBER m_receipt NOTIFY receiptChanged)
    Q_PROPERTY(InfoMode *infoMode MEMBER infoMode CONSTANT)

public:
    CashView();

    QString title() const;
    bool isPaying() const { return !m_positions.empty(); }
    QString newPositions() const { return WendrixUtils::formatEuros(m_totals.newPositions); }
    QString syncPositions() const { return WendrixUtils::formatEuros(m_totals.syncPositions); }
    QString currentCashAmount() const { return WendrixUtils::formatEuros(m_totals.all); }

    Q_INVOKABLE void continueToPayment();
    Q_INVOKABLE void book();

    RecordModel<CashItemVO> *const liCashItems = new RecordModel(Rows::cash(), this);
    FieldText *const tiAmount = new FieldText(this);
    FieldText *const tiDiscount = new FieldText(this);
    FieldText *const tiAusbuchen = new FieldText(this);
    FieldText *const tiReceiptNo = new FieldText(this);
    Choice<TextItem> *const cmbPaymentType = new Choice<TextItem>(this);
    InfoMode *const infoMode = new InfoMode(this);

signals:
    void stepChanged();
    void receiptChanged();

private:
    void onShown() override;
    void onHidden() override;

    void listUnpaid();
    void resetPayment(Records<TreatmentPositionVO> positions = {});
    void recomputeAmount();

    bool canBook() const;
    bool checkEntries();
    CashRules::Booking enteredBooking() const;
    /// Whether the booking may mark its lines paid: none of them holds back a change of the practice.
    static bool mayMark(const CashRules::Booking &booking);
    void confirm(const CashRules::Booking &booking);
    void complete(CashRules::Booking booking);

    std::shared_ptr<CustomerVO> m_customer;   ///< Whose rows are listed.
    Records<TreatmentPositionVO> m_positions; ///< Those being paid; none in the list step.
    CashRules::Totals m_totals;
    Instant m_billingDate;
    bool m_discountAllowed = false;
    bool m_receipt = true;
};

#include "views/cash/CashView.h"

#include "utils/Items.h"
#include "utils/StoredRecords.h"
#include "utils/Versions.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

/// The typed number to two decimals; not finite for anything else.
double numberIn(const FieldText &field)
{
    return roundDecimalValue(formatDotNumber(field.text()));
}

/// A text that is no number stays as it was typed.
void tidy(FieldText &field)
{
    if (const double number = numberIn(field); std::isfinite(number))
        field.setText(formatDecimalNumber(number));
}

bool isEmptyOrNumber(const FieldText &field)
{
    return field.text().trimmed().isEmpty() || std::isfinite(numberIn(field));
}

} // namespace

CashView::CashView()
{
    cmbPaymentType->setRecords({std::make_shared<TextItem>(TextItem{u"Bar"_s, u"B"_s}),
                                std::make_shared<TextItem>(TextItem{u"EC"_s, u"E"_s})});
    connect(tiDiscount, &FieldText::focusLeft, this, &CashView::recomputeAmount);
    connect(tiAusbuchen, &FieldText::focusLeft, this, &CashView::recomputeAmount);
    connect(tiAmount, &FieldText::focusLeft, this, [this] { tidy(*tiAmount); });
}

QString CashView::title() const
{
    return m_customer ? u"Kasse: "_s + m_customer->name : u"Kasse"_s;
}

void CashView::onShown()
{
    m_discountAllowed = isVersionFeature(Constants::VERSION_3_10_10);
    m_receipt = true;
    emit receiptChanged();
    cmbPaymentType->setSelectedItem(cmbPaymentType->at(0));
    listUnpaid();
}

void CashView::onHidden()
{
    m_discountAllowed = false;
    resetPayment();
}

void CashView::listUnpaid()
{
    m_customer = m_model.currentCustomer();
    liCashItems->setRecords(m_customer ? CashRules::unpaidRows(*m_customer) : Records<CashItemVO>());
    resetPayment();
}

void CashView::resetPayment(Records<TreatmentPositionVO> positions)
{
    m_positions = std::move(positions);
    m_totals = CashRules::totalsOf(m_positions);
    m_billingDate = getToday();
    for (FieldText *field : {tiDiscount, tiAusbuchen, tiReceiptNo})
        field->setText({});
    tiAmount->setText(isPaying() ? formatDecimalNumber(m_totals.all) : QString());
    infoMode->close();
    emit stepChanged();
}

void CashView::continueToPayment()
{
    resetPayment(CashRules::tickedPositions(liCashItems->records()));
    if (!isPaying()) {
        m_model.alert.addShowAlert(u"Behandlung fehlt"_s,
                                   u"Bitte wählen Sie eine oder mehrere Behandlungen zum Kassieren aus."_s);
    }
}

void CashView::recomputeAmount()
{
    tidy(*tiDiscount);
    tidy(*tiAusbuchen);
    tiAmount->setText(formatDecimalNumber(CashRules::amountToBook(
        m_totals.all, getValidNumber(numberIn(*tiDiscount)), getValidNumber(numberIn(*tiAusbuchen)))));
}

void CashView::book()
{
    commitFocusedField();
    const bool alreadyAsking =
        m_model.alert.holds(Alert::ALERT_BILLING_DATE) || m_model.alert.holds(Alert::ALERT_CASH);
    if (alreadyAsking || !canBook() || !checkEntries())
        return;

    CashRules::Booking booking = enteredBooking();
    if (!mayMark(booking))
        return;
    const Instant today = getToday();
    if (!m_model.office || m_model.office->abschlBES != today) {
        confirm(booking);
        return;
    }
    m_model.alert.addBillingDateAlert(u"Kassenbuch abgeschlossen"_s, today,
                                      [this, booking](Instant billingDate) mutable {
                                          booking.billingDate = billingDate;
                                          confirm(booking);
                                      });
}

bool CashView::canBook() const
{
    return isPaying() && m_customer == m_model.currentCustomer();
}

bool CashView::checkEntries()
{
    if (!cmbPaymentType->selectedItem()) {
        m_model.alert.addShowAlert(u"Zahlart fehlt"_s, u"Bitte wählen Sie eine Zahlart (Bar oder EC) aus."_s);
        return false;
    }

    QStringList faults;
    if (m_discountAllowed && !(isEmptyOrNumber(*tiDiscount) && std::isfinite(enteredBooking().cashDiscount)))
        faults << u"Bitte geben Sie einen numerischen Prozentwert für Skonto ein."_s;
    if (m_discountAllowed && !isEmptyOrNumber(*tiAusbuchen))
        faults << u"Bitte geben Sie einen numerischen Ausbuchbetrag ein."_s;
    if (!std::isfinite(numberIn(*tiAmount)))
        faults << u"Bitte geben Sie einen numerischen Kassenbetrag ein."_s;
    for (const QString &fault : std::as_const(faults))
        m_model.alert.addShowAlert(u"Fehlerhafte Angabe"_s, fault);
    return faults.isEmpty();
}

CashRules::Booking CashView::enteredBooking() const
{
    return {
        .customerId = m_customer->customerId,
        .positions = m_positions,
        .amount = numberIn(*tiAmount),
        .cashDiscount = m_discountAllowed ? CashRules::cashDiscount(m_totals.all, numberIn(*tiDiscount)) : 0,
        .writeOff = getValidNumber(numberIn(*tiAusbuchen)),
        .paymentType = cmbPaymentType->selectedItem()->value,
        .receipt = m_receipt,
        .receiptNo = tiReceiptNo->text().trimmed(),
        .billingDate = m_billingDate,
    };
}

bool CashView::mayMark(const CashRules::Booking &booking)
{
    return ChangedRecords().add(booking.positions).allow(u"Barzahlung nicht gebucht"_s);
}

void CashView::confirm(const CashRules::Booking &booking)
{
    if (!m_discountAllowed) {
        complete(booking);
        return;
    }
    const Alert::CashSummary summary{.amount = m_totals.all,
                                     .discount = booking.cashDiscount,
                                     .ausbuchen = booking.writeOff,
                                     .total = booking.amount};
    m_model.alert.addCashAlert(u"Barzahlung buchen"_s, summary, [this, booking] { complete(booking); });
}

void CashView::complete(CashRules::Booking booking)
{
    // A logout can have left the screen while a question was open, or a synchronisation taken the customer
    // away, which the user must learn of: the money has been taken.
    if (!canBook()) {
        if (m_customer && !isStillStored(m_model.customers, m_customer))
            sayDeletedMeanwhile(m_model.alert, u"Barzahlung nicht gebucht"_s, u"Der Kunde"_s, u"Er"_s);
        return;
    }
    // So can a synchronisation have run: the booking goes to the customer and the lines as they stand now,
    // which an upload may have given the server's keys.
    booking.customerId = m_customer->customerId;
    for (auto &position : booking.positions) {
        if (const auto stored = storedRecordOf(m_model.treatmentPositions, *position))
            position = stored;
    }
    if (!mayMark(booking))
        return;
    CashRules::book(booking);
    m_model.alert.addShowAlert(
        u"Barzahlung erfaßt"_s,
        u"Die Barzahlung wurde erfaßt, bitte führen Sie eine Synchronisierung durch."_s);
    listUnpaid();
}

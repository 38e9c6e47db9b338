/*
 * Translates the alert that is current in the model into what an overlay displays: its kind of
 * content, text, buttons and width. Everything is derived from entry() on demand, and
 * resetControls announces the change whenever the current alert changes. The overlay itself keeps
 * only the state of its input controls, the quantity and the ticked terms. A tap comes back as an
 * index into the same button list that was displayed, and clickHandler passes the matching answer
 * on to the alert.
 */
#include "views/dialogs/AlertOverlay.h"

#include "utils/DeviceDPI.h"
#include "views/OperatorContent.h"

using namespace Qt::StringLiterals;

namespace {

// What a tap does, apart from the label: the same "Nein" cancels a confirmation but closes the
// question about the billing date.
enum class Answer { Close, Accept, Cancel, Quantity, Terms };

constexpr auto plain = "buttonBlack";
constexpr auto primary = "buttonGreen";
constexpr auto red = "buttonRed";

// One button as a row of the tables below; `name` identifies it to the QML side and `style` is
// plain unless given.
struct AlertButton
{
    const char *name;
    const char *label;
    Answer answer;
    const char *style = plain;
};

// The order matters twice: clickHandler finds a button by its index, and isClosable looks at the
// last one. The list is never empty.
QList<AlertButton> buttonsOf(const Alert::Entry &entry)
{
    constexpr AlertButton ok{"btnOk", "OK", Answer::Close, primary};
    switch (entry.type) {
    case Alert::ALERT_SHOW:
    case Alert::ALERT_SHOW_DETAILS:
    case Alert::ALERT_ABOUT:
        break;
    case Alert::ALERT_SHOW_FAULT:
        return {{"btnDetails", "Details", Answer::Accept}, ok};
    case Alert::ALERT_HELP:
        return {{"btnHelp", "Hilfe", Answer::Accept}, ok};
    case Alert::ALERT_CONFIRM:
        return {{"btnCancel", "Nein", Answer::Cancel},
                entry.showRedButton ? AlertButton{"btnConfirmRed", "Ja", Answer::Accept, red}
                                    : AlertButton{"btnConfirm", "Ja", Answer::Accept, primary}};
    case Alert::ALERT_EXECUTE:
        return {{"btnExecute", "Beenden", Answer::Accept, primary}};
    case Alert::ALERT_SYNC_REMINDER:
        return {{"btnCancel", "Später", Answer::Cancel}, {"btnSync", "Jetzt", Answer::Accept, primary}};
    case Alert::ALERT_QUANTITY:
        return {{"btnAbort", "Abbrechen", Answer::Close},
                {"btnContinue", "Weiter", Answer::Quantity, primary}};
    case Alert::ALERT_CASH:
        return {{"btnCashAbort", "Abbrechen", Answer::Close},
                {"btnCashConfirmed", "Buchen", Answer::Accept, primary}};
    case Alert::ALERT_BILLING_DATE:
        return {{"btnBillingDateAbort", "Nein", Answer::Close},
                {"btnBillingDateConfirm", "Ja", Answer::Accept, primary}};
    case Alert::ALERT_AGB:
        return {{"btnAGB", "Akzeptieren", Answer::Terms, primary}};
    }
    // Reached by the kinds that break out of the switch, which have nothing but OK.
    return {ok};
}

double defaultWidthShare(const DeviceMetrics &metrics)
{
    return metrics.dpi480 || metrics.dpi640 ? 0.7 : metrics.dpi320 ? 0.8 : 0.9;
}

} // namespace

AlertOverlay::AlertOverlay(QObject *parent)
    : QObject(parent)
    , m_screenLine(u"%1 x %2 (%3dpi)"_s.arg(m_model.applicationWidth)
                       .arg(m_model.applicationHeight)
                       .arg(m_model.platform.device.screenDensity()))
{
    connect(&m_alert, &Alert::currentChanged, this, &AlertOverlay::resetControls);
    // A decimal comma becomes a point while typing, so "2,5" is passed on as "2.5".
    connect(quantity, &FieldText::edited, this,
            [this] { quantity->setText(quantity->text().replace(u',', u'.')); });
    connect(&m_model, &Model::eventApplicationResized, this, &AlertOverlay::maximumWidthChanged);
}

AlertOverlay::Content AlertOverlay::content() const
{
    switch (entry().type) {
    case Alert::ALERT_SHOW_DETAILS:
        return Content::Details;
    case Alert::ALERT_QUANTITY:
        return Content::Quantity;
    case Alert::ALERT_CASH:
        return Content::Cash;
    case Alert::ALERT_ABOUT:
        return Content::About;
    case Alert::ALERT_AGB:
        return Content::Terms;
    // The kinds not named differ in their buttons, not in their content, and share the plain
    // message.
    default:
        return Content::Message;
    }
}

QString AlertOverlay::text() const
{
    if (content() == Content::Terms)
        return OperatorContent::termsOfUse();
    return content() == Content::Details ? entry().details : entry().text;
}

QVariantList AlertOverlay::buttons() const
{
    QVariantList rows;
    // Without this test, the empty entry that stands in for a missing alert would still yield
    // buttons.
    for (const AlertButton &button : isShown() ? buttonsOf(entry()) : QList<AlertButton>()) {
        rows << QVariantMap{{u"name"_s, button.name}, {u"label"_s, button.label}, {u"style"_s, button.style}};
    }
    return rows;
}

bool AlertOverlay::isClosable() const
{
    // True for a plain message, which ends in OK. False for a confirmation, whose last button
    // accepts, so that it needs an explicit answer.
    return buttonsOf(entry()).constLast().answer == Answer::Close;
}

QVariantList AlertOverlay::cashRows() const
{
    if (content() != Content::Cash)
        return {};
    const auto row = [](const char *name, const char *label, double amount, bool strong = false) {
        return QVariantMap{{u"name"_s, name},
                           {u"label"_s, label},
                           {u"amount"_s, WendrixUtils::formatDecimalNumber(amount)},
                           {u"strong"_s, strong}};
    };
    const Alert::CashSummary &cash = entry().cash;
    QVariantList rows{row("txtCashAmount", "Offener Betrag", cash.amount),
                      row("txtCashDiscount", "Skonto", cash.discount),
                      row("txtCashAusbuchen", "Ausbuchen", cash.ausbuchen),
                      row("txtCashTotal", "Zahlbetrag", cash.total, true)};
    // The row is left out when nothing remains to be paid.
    if (cash.remainder() > 0)
        rows << row("txtRemainder", "Restbetrag", cash.remainder());
    return rows;
}

int AlertOverlay::maximumWidth() const
{
    const Alert::Entry &alert = entry();
    // A width set by the alert itself takes precedence; zero means that none was set.
    if (alert.alertWidth != 0)
        return alert.alertWidth;
    if (alert.type == Alert::ALERT_AGB)
        return WendrixUtils::toInt32(0.9 * m_model.applicationWidth);
    const bool wide = alert.type == Alert::ALERT_ABOUT || alert.type == Alert::ALERT_SYNC_REMINDER;
    // Measured on the shorter side, so turning the device does not change the width: at 800 by
    // 1280, a wide alert gets 720 either way. The terms above go by the actual width instead.
    const double shorterSide = std::min(m_model.applicationWidth, m_model.applicationHeight);
    return WendrixUtils::toInt32(shorterSide * (wide ? 0.9 : defaultWidthShare(m_model.metrics)));
}

int AlertOverlay::alertPadding() const
{
    return m_model.metrics.formPadding + (DeviceDPI::hasNotch(m_model.platform.device) ? 180 : 0);
}

QString AlertOverlay::supportMail()
{
    return OperatorContent::supportMail();
}

void AlertOverlay::clickHandler(int buttonIndex)
{
    if (!isShown())
        return;
    // The index must come from the list that buttons() gave for this same alert, since at()
    // requires it to be in range.
    switch (buttonsOf(entry()).at(buttonIndex).answer) {
    case Answer::Close:
        m_alert.closeAlert();
        break;
    case Answer::Accept:
        m_alert.accept();
        break;
    case Answer::Cancel:
        m_alert.cancel();
        break;
    case Answer::Quantity:
        m_alert.answerQuantity(quantity->text());
        break;
    case Answer::Terms:
        // Until the terms are ticked, the tap has no effect and the alert stays.
        if (m_termsTicked)
            m_alert.accept();
        break;
    }
}

void AlertOverlay::writeToSupport()
{
    m_model.platform.device.openUrl(QUrl("mailto:"_L1 + supportMail()));
}

const Alert::Entry &AlertOverlay::entry() const
{
    // Static, because a reference to it is returned; it lets the getters be read while no alert is
    // shown.
    static const Alert::Entry none;
    return isShown() ? *m_alert.current() : none;
}

void AlertOverlay::resetControls()
{
    // Each alert starts afresh: a quantity or a tick from the one before must not carry over. The
    // controls are reset before alertChanged is emitted, so whoever reacts to it finds the new
    // state.
    quantity->setText(u"1"_s);
    m_termsTicked = false;
    emit termsTickedChanged();
    emit maximumWidthChanged();
    emit alertChanged();
}

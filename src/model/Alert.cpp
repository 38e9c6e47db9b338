/*
 * Queues alerts and puts the front one on display when none is there. An add operation builds an
 * Entry with the callback its kind needs; showAlerts moves it from m_alerts to m_current and emits
 * currentChanged. The user's tap comes back through accept, cancel, answerQuantity or closeAlert,
 * and closeAlert then clears m_current and starts a short pause before the next one. Confirm
 * questions are answered some time after they close, other answers are given before the alert
 * closes. Execute alerts bypass the queue.
 */
#include "model/Alert.h"

#include "events/EventBus.h"
#include "model/BusyState.h"
#include "platform/LocalTime.h"
#include "utils/DelayManager.h"
#include "utils/Formats.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto pauseBetweenAlerts = 250ms;

QString databaseIdHelp()
{
    return u"Die Datenbank-ID erhalten Sie, indem Sie am PC in Wendrix einen Austausch durchführen ("
           "\"Im-/Export\" / \"WendrixMobil 3\"). Bitte für den ersten Austausch \"Alle Daten übertragen\""
           " einstellen. Der erste Austausch kann je nach Datenmenge bis zu einer Stunde dauern."_s;
}

} // namespace

double Alert::CashSummary::remainder() const
{
    // An amount of 100 less 10 discount, 5 ausbuchen and 80 total leaves 5. Unrounded, binary
    // fractions could leave a tiny rest above 0, which would count as unpaid.
    return WendrixUtils::roundDecimalValue(amount - discount - ausbuchen - total);
}

Alert::Alert(Clock &clock, BusyState &busy, EventBus &bus)
    : m_clock(clock)
    , m_busy(busy)
    , m_bus(bus)
    , m_pause(clock)
{
}

void Alert::addShowAlert(const QString &title, const QString &text, int alertWidth)
{
    enqueueUnlessDuplicate({.type = ALERT_SHOW, .title = title, .text = text, .alertWidth = alertWidth});
}

void Alert::addShowFaultAlert(const QString &title, const QString &text, const QString &details,
                              int alertWidth)
{
    enqueueUnlessDuplicate({ALERT_SHOW_FAULT, title, text, details, alertWidth});
}

void Alert::addShowAlert(const QString &title, const QString &text, const QString &details,
                         std::function<void()> closed)
{
    // Details decide the kind: with them it is a fault alert, whose accept opens them, without
    // them a plain one.
    enqueueUnlessDuplicate({.type = details.isEmpty() ? ALERT_SHOW : ALERT_SHOW_FAULT,
                            .title = title,
                            .text = text,
                            .details = details,
                            .onClosed = std::move(closed)});
}

void Alert::addShowDetailsAlert(const QString &title, const QString &details)
{
    enqueue({.type = ALERT_SHOW_DETAILS, .title = title, .details = details});
}

void Alert::addHelpAlert(const QString &title, const QString &text)
{
    enqueue({ALERT_HELP, title, text});
}

void Alert::addSyncReminder(const QString &title, const QString &text)
{
    enqueue({ALERT_SYNC_REMINDER, title, text});
}

void Alert::addAboutAlert(const QString &title)
{
    enqueue({ALERT_ABOUT, title});
}

void Alert::addConfirmAlert(const QString &title, const QString &text, Button button,
                            std::function<void(bool)> callback)
{
    enqueue({.type = ALERT_CONFIRM,
             .title = title,
             .text = text,
             .showRedButton = button == Button::Red,
             .onConfirmed = std::move(callback)});
}

void Alert::addExecuteAlert(const QString &title, const QString &text, std::function<void()> callback)
{
    // The alert on display is replaced without closeAlert, so its onClosed does not run. When none
    // is on display, as in the pause, the waiting alerts stay and follow this one.
    if (m_current)
        m_alerts.clear();
    m_current = Entry{.type = ALERT_EXECUTE, .title = title, .text = text, .onAccepted = std::move(callback)};
    emit currentChanged();
}

void Alert::addQuantityAlert(const QString &title, std::function<void(double)> callback)
{
    enqueue({.type = ALERT_QUANTITY, .title = title, .onQuantity = std::move(callback)});
}

void Alert::addCashAlert(const QString &title, const CashSummary &summary, std::function<void()> callback)
{
    enqueue({.type = ALERT_CASH, .title = title, .cash = summary, .onAccepted = std::move(callback)});
}

void Alert::addBillingDateAlert(const QString &title, Instant billingDate,
                                std::function<void(Instant)> callback)
{
    // Counts calendar days, so a billing date of 31 December offers 1 January.
    const QDate nextDay = billingDate.localDate().addDays(1);
    const QString text = u"Das Kassenbuch wird heute abgeschlossen. Wollen Sie das morgige Datum ("_s
        + WendrixUtils::formatDate(nextDay.startOfDay()) + u") als Abrechnungsdatum wählen?"_s;
    enqueue({.type = ALERT_BILLING_DATE,
             .title = title,
             .text = text,
             .offeredDay = nextDay,
             .onBillingDate = std::move(callback)});
}

void Alert::addAGBAlert(std::function<void()> callback)
{
    enqueue({.type = ALERT_AGB, .onAccepted = std::move(callback)});
}

bool Alert::holds(Kind type) const
{
    const auto isOfKind = [=](const Entry &entry) { return entry.type == type; };
    return (m_current && isOfKind(*m_current)) || std::any_of(m_alerts.begin(), m_alerts.end(), isOfKind);
}

void Alert::closeAlert()
{
    if (!m_current)
        return;
    // Moved out first, as the reset destroys the entry, and run last, so that the callback finds
    // its own alert already gone.
    const auto closed = std::move(m_current->onClosed);
    m_current.reset();
    m_pause.start(pauseBetweenAlerts, [this] { showAlerts(); });
    emit currentChanged();
    if (closed)
        closed();
}

void Alert::accept()
{
    if (!m_current)
        return;
    // A callback may queue or replace alerts, so it runs from a copy.
    const Entry entry = *m_current;
    switch (entry.type) {
    case ALERT_CONFIRM:
        // answerLater closes the alert itself; a second closeAlert could close one that a receiver
        // has shown since.
        answerLater(true);
        return;
    case ALERT_SHOW_FAULT:
        // Only queued here, since the fault alert is still on display; it comes up after that
        // closes, behind those already waiting.
        addShowDetailsAlert(u"Details"_s, entry.details);
        break;
    case ALERT_HELP:
        addShowAlert(u"Hilfe"_s, databaseIdHelp());
        break;
    case ALERT_SYNC_REMINDER:
        emit m_bus.eventChangeView({.view = SystemEvent::ViewId::SYNCHRONIZE_VIEW, .synchronize = true});
        break;
    case ALERT_BILLING_DATE:
        // Joins the offered day with the present time of day: 2 May, accepted at 18:30, gives 2
        // May 18:30.
        if (entry.onBillingDate)
            entry.onBillingDate(LocalTime::atClock(entry.offeredDay, m_clock.now().toLocalTime().time()));
        break;
    default:
        if (entry.onAccepted)
            entry.onAccepted();
    }
    closeAlert();
}

void Alert::cancel()
{
    if (m_current)
        answerLater(false);
}

void Alert::answerQuantity(const QString &text)
{
    if (!m_current)
        return;
    const auto callback = m_current->onQuantity;
    // Blank text counts as 0 and reaches the callback; NaN stands for text that is no number, and
    // then the panel just closes.
    const double quantity = text.trimmed().isEmpty() ? 0 : WendrixUtils::formatDotNumber(text);
    if (callback && !std::isnan(quantity))
        callback(quantity);
    closeAlert();
}

void Alert::enqueue(Entry entry)
{
    m_alerts.push_back(std::move(entry));
    showAlerts();
}

void Alert::enqueueUnlessDuplicate(Entry entry)
{
    const auto readsTheSame = [&](const Entry &other) {
        return other.title == entry.title && other.text == entry.text;
    };
    const bool waiting = std::any_of(m_alerts.begin(), m_alerts.end(), [&](const Entry &other) {
        // In the queue the kind must match too, so a plain and a fault alert with the same text
        // can both wait. Against the alert on display, only title and text count.
        return other.type == entry.type && readsTheSame(other);
    });
    if (!waiting && !readsTheSame(m_current.value_or(Entry())))
        enqueue(std::move(entry));
}

void Alert::showAlerts()
{
    if (m_current || m_alerts.empty())
        return;
    m_current = std::move(m_alerts.front());
    m_alerts.pop_front();
    // Stamped when shown, not when queued, so time spent waiting is included.
    if (m_current->type == ALERT_SHOW_DETAILS)
        m_current->details.prepend(u"[%1] "_s.arg(WendrixUtils::formatDateTime(m_clock.now())));
    emit currentChanged();
}

void Alert::answerLater(bool confirmed)
{
    // Needs an alert on display. The callback is copied because closeAlert below clears m_current
    // before the timer fires. The busy state begins at the tap and is released after the callback.
    // The pause between alerts is shorter than this delay, so the next alert can appear before the
    // answer is given.
    m_clock.singleShot(DelayManager::defaultDelay, this,
                       [confirmed, callback = m_current->onConfirmed, busy = m_busy.begin()] {
                           if (callback)
                               callback(confirmed);
                           busy.release();
                       });
    closeAlert();
}

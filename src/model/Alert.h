#pragma once

#include "platform/Timer.h"

#include <QObject>

#include <deque>

class BusyState;
class EventBus;

/// The app-wide queue of messages and questions, shown one at a time, first in, first out. This is its
/// behaviour; the overlay in views/ shows current() and passes the user's taps to the answering operations.
class Alert : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        ALERT_ABOUT,
        ALERT_AGB,
        ALERT_CASH,
        ALERT_CONFIRM,
        ALERT_EXECUTE,
        ALERT_HELP,
        ALERT_QUANTITY,
        ALERT_SHOW,
        ALERT_SYNC_REMINDER,
        ALERT_BILLING_DATE,
        ALERT_SHOW_FAULT,
        ALERT_SHOW_DETAILS,
    };
    Q_ENUM(Kind)

    enum class Button { Normal, Red };

    struct CashSummary
    {
        double amount = 0;
        double discount = 0;
        double ausbuchen = 0;
        double total = 0;

        /// What stays unpaid; shown when it is above 0.
        double remainder() const;
    };

    struct Entry
    {
        Kind type = ALERT_SHOW;
        QString title;
        QString text;
        QString details;    ///< Of a details alert on display: with its time stamp.
        int alertWidth = 0; ///< In pixels; 0 for the default.
        bool showRedButton = false;
        CashSummary cash;
        QDate offeredDay;
        std::function<void()> onAccepted;
        std::function<void(bool)> onConfirmed;
        std::function<void(double)> onQuantity;
        std::function<void(Instant)> onBillingDate;
        std::function<void()> onClosed; ///< When the user has closed it, by whichever button.
    };

    Alert(Clock &clock, BusyState &busy, EventBus &bus);

    /// These two are dropped while an alert of the same title and text is waiting or on display.
    void addShowAlert(const QString &title, const QString &text, int alertWidth = 0);
    void addShowFaultAlert(const QString &title, const QString &text, const QString &details,
                           int alertWidth = 0);
    /// As those, and `closed` runs when the user has closed the alert; never for one dropped unseen.
    void addShowAlert(const QString &title, const QString &text, const QString &details,
                      std::function<void()> closed);

    void addShowDetailsAlert(const QString &title, const QString &details);
    void addHelpAlert(const QString &title, const QString &text);
    void addSyncReminder(const QString &title, const QString &text);
    void addAboutAlert(const QString &title);

    /// The answer comes 500 ms after the tap, behind the busy overlay.
    void addConfirmAlert(const QString &title, const QString &text, Button button,
                         std::function<void(bool)> callback = {});

    /// Shown at once. An alert on display is dropped for it, and with that one all that wait.
    void addExecuteAlert(const QString &title, const QString &text, std::function<void()> callback = {});

    /// These call back at the accepting tap, and not at all when the user aborts.
    void addQuantityAlert(const QString &title, std::function<void(double)> callback = {});
    void addCashAlert(const QString &title, const CashSummary &summary, std::function<void()> callback = {});
    void addBillingDateAlert(const QString &title, Instant billingDate,
                             std::function<void(Instant)> callback = {});
    void addAGBAlert(std::function<void()> callback = {});

    /// The alert on display, or null.
    const Entry *current() const { return m_current ? &*m_current : nullptr; }

    /// Whether an alert of this kind is on display or waiting.
    bool holds(Kind type) const;

    /// Closes without an answer: OK, the close button, and the abort buttons of the three panels.
    void closeAlert();

    /// The button that goes on: confirm, execute, details, help, synchronise, book, accept the day or the
    /// terms.
    void accept();

    /// The cancel button of a question or of the synchronisation reminder.
    void cancel();

    /// The continue button of the quantity panel. A text that is no number closes it without an answer.
    void answerQuantity(const QString &text);

signals:
    void currentChanged();

private:
    void enqueue(Entry entry);
    void enqueueUnlessDuplicate(Entry entry);
    void showAlerts();
    void answerLater(bool confirmed);

    Clock &m_clock;
    BusyState &m_busy;
    EventBus &m_bus;
    Timer m_pause;
    std::deque<Entry> m_alerts;
    std::optional<Entry> m_current;
};

/*
 * Asks the server whether there is news since the last synchronisation, in one of two ways: on
 * request, with an alert that lists the news and with faults reported, or on an hourly timer, with
 * a delayed notification and faults ignored. Both go through askForNews(), which calls their
 * handler only if the answer is not empty.
 */
#include "services/DataCheck.h"

#include "model/Model.h"
#include "model/NamedRecords.h"
#include "services/FaultMessages.h"
#include "services/RemotingClient.h"
#include "utils/StoredDates.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto checkInterval = 1h;
constexpr auto noticeDelay = 20s;

LocalNotification newsNotice()
{
    const QString title = Model::CONST_NOTIFICATION_TYPE_SYNC;
    const QString body = u"Auf dem Server stehen neue Daten zum Synchronisieren bereit."_s;
    return {.id = 0,
            .alert = u"Wendrix "_s + title,
            .title = title,
            .body = body,
            .payload = title + u'|' + body};
}

} // namespace

DataCheck::DataCheck(Model &model, RemotingClient &client)
    : m_model(model)
    , m_client(client)
    , m_syncTimer(model.clock())
{
}

void DataCheck::startSyncTimer()
{
    // A repeated start leaves the running timer alone, so it does not push the next check back.
    if (!m_syncTimer.isActive())
        m_syncTimer.startRepeating(checkInterval, [this] { checkSilently(); });
}

void DataCheck::checkSynchronizeData()
{
    // The silent check has no such condition and asks even without a valid date.
    if (!m_model.configuration->synchronizeDate.isValid())
        return;
    // However many and long the server's texts, the one list of an alert keeps its text short.
    const auto listNews = [this, busy = m_model.busy.begin()](const QStringList &news) {
        NamedRecords kinds;
        for (const QString &each : news)
            kinds.addText(each);
        kinds.raise(m_model.alert, u"Synchronisation"_s,
                    u"Auf dem Server stehen neue Daten zur Synchronisation bereit, bitte führen Sie eine "
                    "Datensynchronisation durch:\n"_s);
    };
    askForNews(listNews,
               FaultMessages::reporter(u"Bei der Prüfung, ob Daten zum Synchronisieren bereit stehen,"_s));
}

void DataCheck::checkSilently()
{
    // Tested at each tick instead of stopping the timer, so the checks resume by themselves once
    // the app is online and logged in again.
    if (!m_model.isOnline() || !m_model.applicationLoggedIn)
        return;
    askForNews(
        [this](const QStringList &) {
            // The server's texts are not used here. The notice has a fixed wording and counts its
            // delay from the answer: one that arrives at 10:00:00 is announced for 10:00:20.
            m_model.sendNotification(newsNotice(), m_model.clock().now() + noticeDelay);
        },
        FaultMessages::ignore);
}

void DataCheck::askForNews(std::function<void(const QStringList &)> newsHandler, FaultHandler faultHandler)
{
    const auto answered = [newsHandler = std::move(newsHandler)](const std::vector<QString> &news) {
        // An empty answer ends here, so neither way of checking tells the user that there is no
        // news.
        if (!news.empty())
            newsHandler(QStringList(news.begin(), news.end()));
    };
    // Asked from none, the check finds news, and the synchronisation that it calls for stores a right date.
    const Instant since = WendrixUtils::pastOrNone(m_model.configuration->synchronizeDate,
                                                   m_model.clock().now(), WendrixUtils::clockLeeway);
    m_client.callForOffice<std::vector<QString>>(
        u"checkSynchronizeData"_s, {answered, std::move(faultHandler)}, WendrixUtils::sqlDate(since));
}

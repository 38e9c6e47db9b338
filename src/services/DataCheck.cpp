#include "services/DataCheck.h"

#include "amf/Reader.h"

#include "model/Model.h"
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

/// The news one to a line. However long the server's texts, the alert holds no more than one text may: each
/// line takes at most its share of that, and a longer one is cut and ends in "…".
QString newsText(const QStringList &news)
{
    const QString intro = u"Auf dem Server stehen neue Daten zur Synchronisation bereit, bitte führen Sie "
                          "eine Datensynchronisation durch:\n"_s;
    const QString bullet = u"\n- "_s;
    const QString cut = u"…"_s;
    const qsizetype share = (amf::largestText - intro.toUtf8().size()) / news.size() - bullet.size();
    QString text = intro;
    for (const QString &each : news) {
        const QString kept = amf::withinBytes(each, share);
        text += bullet + (kept.size() == each.size() ? kept : amf::withinBytes(kept, share - 3) + cut);
    }
    return amf::withinLargestText(text); // Where the lines are too many for a share of their own.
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
    if (!m_syncTimer.isActive())
        m_syncTimer.startRepeating(checkInterval, [this] { checkSilently(); });
}

void DataCheck::checkSynchronizeData()
{
    if (!m_model.configuration->synchronizeDate.isValid())
        return;
    const auto listNews = [this, busy = m_model.busy.begin()](const QStringList &news) {
        m_model.alert.addShowAlert(u"Synchronisation"_s, newsText(news));
    };
    askForNews(listNews,
               FaultMessages::reporter(u"Bei der Prüfung, ob Daten zum Synchronisieren bereit stehen,"_s));
}

void DataCheck::checkSilently()
{
    if (!m_model.isOnline() || !m_model.applicationLoggedIn)
        return;
    askForNews(
        [this](const QStringList &) {
            m_model.sendNotification(newsNotice(), m_model.clock().now() + noticeDelay);
        },
        FaultMessages::ignore);
}

void DataCheck::askForNews(std::function<void(const QStringList &)> newsHandler, FaultHandler faultHandler)
{
    const auto answered = [newsHandler = std::move(newsHandler)](const std::vector<QString> &news) {
        if (!news.empty())
            newsHandler(QStringList(news.begin(), news.end()));
    };
    // Asked from none, the check finds news, and the synchronisation that it calls for stores a right date.
    const Instant since = WendrixUtils::pastOrNone(m_model.configuration->synchronizeDate,
                                                   m_model.clock().now(), WendrixUtils::clockLeeway);
    m_client.callForOffice<std::vector<QString>>(
        u"checkSynchronizeData"_s, {answered, std::move(faultHandler)}, WendrixUtils::sqlDate(since));
}

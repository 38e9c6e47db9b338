#pragma once

#include "server/PracticeServer.h"
#include "services/ServiceManager.h"
#include "support/CoreFixture.h"
#include "utils/Items.h"

/// The model and the services on a fake device, online with a stand-in server over loopback HTTP.
///
/// Move the clock with run(): a bare FakeClock::advance() lets pings go unanswered.
class SyncFixture : public CoreFixture
{
public:
    enum class Data {
        Demo,
        Few, ///< The demo practice without its customers, articles and appointments.
    };
    enum class Photos : bool { No, Yes };

    explicit SyncFixture(Data data = Data::Few);

    /// Drops the services and the model without writing, as a kill would, and starts them anew.
    void restart();

    /// Works off network events until the condition holds; the clock stands still. Fatal if it never does.
    static void waitUntil(const std::function<bool()> &condition);
    void waitForAnswers();

    /// Returns when the server has one more request of this operation, whether or not it answers.
    void waitForRequest(const QString &operation);

    /// Lets time pass while the server answers whatever is asked.
    void run(Clock::Duration span = std::chrono::seconds(2));

    /// Registers the device and logs "anna" in, leaving no alert and no received request.
    void logIn();

    /// A whole synchronisation. True when it reported success.
    bool synchronize(Photos photos = Photos::Yes);

    /// Closes every alert and gives them as "title: text".
    QStringList takeAlerts();
    QStringList takeAlertTitles();

    /// Puts a record on the server, changed now.
    template <class T, class Fill>
    std::shared_ptr<T> addOnServer(Records<T> &list, double key, Fill fill)
    {
        const auto record = list.emplace_back(std::make_shared<T>());
        record->setPkId(key);
        server.touch(*record);
        fill(*record);
        return record;
    }

    /// A record made on the device, as a dialog makes one: with a temporary key, and flagged changed.
    template <class T, class Fill>
    static std::shared_ptr<T> makeOnDevice(RecordList<T> &list, Fill fill)
    {
        const double key = WendrixUtils::temporaryPkId();
        return add(list, key, [&](T &record) {
            record.setTemporaryPrimaryKey(key);
            fill(record);
        });
    }

    /// How many entries the next upload would send.
    int pendingEntries() const;

    /// What an outline of records takes of each list: `outline(*model, deviceRecords)` the device's stored
    /// records, `outline(practice, serverRecords)` the server's.
    static constexpr auto deviceRecords = [](const auto &list) { return list.source(); };
    static constexpr auto serverRecords = [](const auto &records) { return records; };

    /// A small photo file, which decodes as a JPEG.
    static const QByteArray &jpeg();
    /// A JPEG of 160 x 120 pixels with detail enough for long picture data.
    static QByteArray detailedJpeg(bool progressive = false, bool optimized = false);

    PracticeServer server;
    Practice &practice = server.practice();
    std::unique_ptr<ServiceManager> services;
    int successes = 0; ///< How often eventSynchronized() has come.
    QList<SystemEvent::ViewId> requestedViews;
};

#include "support/SyncFixture.h"

#include "server/SmallPhoto.h"
#include "utils/PendingChanges.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Practice practiceWith(SyncFixture::Data data, Instant now)
{
    Practice practice = Practice::generate(Practice::Size::Demo, now);
    if (data == SyncFixture::Data::Few) {
        const auto clear = [](auto &...lists) { (lists.clear(), ...); };
        clear(practice.companies, practice.customers, practice.patients, practice.treatments,
              practice.treatmentPositions, practice.treatmentImages, practice.cash, practice.schedules,
              practice.medicine, practice.chargeHistory, practice.scales, practice.waitingTimes,
              practice.photoFiles);
    }
    return practice;
}

} // namespace

int SyncFixture::pendingEntries() const
{
    WendrixUtils::getSynchronizeData();
    return int(model->synchronizeData.source().size());
}

const QByteArray &SyncFixture::jpeg()
{
    static const QByteArray file = smallPhoto();
    return file;
}

QByteArray SyncFixture::detailedJpeg(bool progressive, bool optimized)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x * y) % 256));
    }
    QByteArray content;
    QBuffer buffer(&content);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.setOptimizedWrite(optimized);
    return writer.write(picture) ? content : QByteArray();
}

SyncFixture::SyncFixture(Data data)
    : server(device.clock, practiceWith(data, device.clock.now()))
{
    if (!server.listen())
        qFatal("The stand-in server cannot listen: %s", qPrintable(server.errorString()));
    serverAddress = server.address();
    restart();
}

void SyncFixture::restart()
{
    services.reset();
    CoreFixture::restart();
    services = std::make_unique<ServiceManager>(*model);
    QObject::connect(model.get(), &Model::eventSynchronized, [this] { ++successes; });
    QObject::connect(model.get(), &Model::eventChangeView,
                     [this](const SystemEvent::ChangeView &request) { requestedViews << request.view; });
    waitForAnswers();
}

void SyncFixture::waitUntil(const std::function<bool()> &condition)
{
    QTimer watchdog;
    watchdog.callOnTimeout([] { qFatal("What the test waits for does not happen."); });
    watchdog.start(60s);
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void SyncFixture::waitForAnswers()
{
    waitUntil([this] { return services->isIdle(); });
}

void SyncFixture::waitForRequest(const QString &operation)
{
    const qsizetype known = server.received(operation).size();
    waitUntil([&] { return server.received(operation).size() > known; });
}

void SyncFixture::run(Clock::Duration span)
{
    constexpr Clock::Duration step = 500ms;
    waitForAnswers();
    for (; span > 0ms; span -= step) {
        device.clock.advance(std::min(span, step));
        waitForAnswers();
    }
}

void SyncFixture::logIn()
{
    services->registerOffice(practice.office->guid);
    run();
    services->loginMedic(u"anna"_s, server.settings().password, true);
    takeAlerts();
    server.clearReceived();
    requestedViews.clear();
}

bool SyncFixture::synchronize(Photos photos)
{
    const int before = successes;
    services->uploadRun().synchronizeInitialData(photos == Photos::Yes);
    run();
    return successes > before;
}

QStringList SyncFixture::takeAlerts()
{
    QStringList alerts;
    for (run(500ms); const Alert::Entry *alert = model->alert.current(); run(500ms)) {
        alerts << alert->title + u": "_s + alert->text;
        model->alert.closeAlert();
    }
    return alerts;
}

QStringList SyncFixture::takeAlertTitles()
{
    QStringList titles = takeAlerts();
    for (QString &title : titles)
        title = title.section(u':', 0, 0);
    return titles;
}

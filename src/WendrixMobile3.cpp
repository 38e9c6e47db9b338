/*
 * Brings the app up and then lets signals drive it. The constructor fills the model with the
 * stored font size and the screen's size, loads the QML window, connects the signals and shows the
 * window. The model's start event then leads through consent and login to the main view, while
 * resizing, rotation and exit are passed on to the model or its device. Two sizes are kept apart:
 * the device's screen, held in the model, and the window, which is that size times m_windowScale.
 */
#include "WendrixMobile3.h"

#include "utils/DeviceDPI.h"
#include "utils/Formats.h"
#include "utils/Metrics.h"
#include "views/StartView.h"
#include "views/login/Account.h"

#include <QQuickWindow>
#include <QScreen>

using namespace Qt::StringLiterals;

WendrixMobile3::WendrixMobile3(const Platform &platform, const QString &serverAddress, double windowScale)
    : m_model(platform, serverAddress)
    , m_windowScale(windowScale)
{
    // So that an edit's save never holds the screen.
    m_model.store.setSaving(LocalStore::Saving::OffTheMainThread);
    // Must come before createWindow(), which works out the window's size from the width and height
    // stored here. The connections below need the window in turn.
    preInit();
    createWindow();
    connect(&m_model, &Model::eventStartApplication, this, &WendrixMobile3::startWendrix);
    connect(&m_model, &Model::eventCloseSplashScreen, &m_startScreen, &StartScreen::close);
    connect(&platform.device, &Device::exiting, this, &WendrixMobile3::exitHandler);

    // Loading holds the thread, so the logo must be on the screen before it begins.
    connect(m_window, &QQuickWindow::frameSwapped, &m_startScreen, &StartScreen::start,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Queued, so that it runs from this thread's event loop and not inside the signal, which the
    // render thread may emit. It runs once, so later frames do not undo a size that the user
    // chose.
    connect(m_window, &QQuickWindow::frameSwapped, this, &WendrixMobile3::makeRoomForTheFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_model.appInitComplete = true;
    m_window->show();
}

// Defined here because the header only declares StartView, and the unique_ptr needs the whole type
// to delete it.
WendrixMobile3::~WendrixMobile3() = default;

bool WendrixMobile3::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        resizeHandler(static_cast<QResizeEvent *>(event)->size());
    else if (event->type() == QEvent::Close)
        m_model.platform.device.requestExit();
    // Nothing is swallowed: the window still handles the resize or close itself.
    return false;
}

void WendrixMobile3::preInit()
{
    const double storedSize =
        WendrixUtils::parseNumber(m_model.platform.settings.value(Model::KEY_FONT_SIZE).toString());
    // A setting that does not parse as a number leaves the model's font size as it was.
    if (!std::isnan(storedSize))
        m_model.fontSize = WendrixUtils::toInt32(storedSize);
    WendrixUtils::setDeviceButtonWidth(DeviceDPI::runtimeDPI(m_model.platform.device));

    const QSize screen = m_model.platform.device.screenResolution();
    m_model.applicationWidth = screen.width();
    m_model.applicationHeight = screen.height();
}

void WendrixMobile3::createWindow()
{
    m_startView = std::make_unique<StartView>();
    m_engine.addImportPath(u"qrc:/qt/qml"_s);
    const QSize device = deviceSize();
    const QSize shown = shownSize(device);
    m_engine.setInitialProperties({
        {u"startScreen"_s, QVariant::fromValue(&m_startScreen)},
        {u"startView"_s, QVariant::fromValue(m_startView.get())},
        {u"width"_s, shown.width()},
        {u"height"_s, shown.height()},
        {u"deviceSize"_s, QSizeF(device)},
        {u"deviceScale"_s, m_windowScale},
    });
    // The initial properties must be set by now, as they apply only to what is loaded afterwards.
    m_engine.load(QUrl(u"qrc:/qt/qml/Wendrix/Views/MainWindow.qml"_s));
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
    // Covers a failed load and a root object that is no window, so the rest of the class uses
    // m_window without a check.
    if (!m_window)
        qFatal("The main window could not be loaded.");
    m_window->installEventFilter(this);
    connect(m_window->screen(), &QScreen::orientationChanged, this, &WendrixMobile3::orientationHandler);
}

void WendrixMobile3::startWendrix()
{
    Account::askForConsentIfMissing();
    Account::logInAutomatically([this] { initializeContent(); });
}

void WendrixMobile3::initializeContent()
{
    // Both layers are found by their object names, which the QML must keep.
    if (!m_model.applicationStarted)
        m_startView->start(*m_window->findChild<ScreenLayer *>(u"contentView"_s),
                           *m_window->findChild<ScreenLayer *>(u"dialogGroup"_s));
}

void WendrixMobile3::resizeHandler(QSize size)
{
    // The size that the window was given for the device's screen stands for it exactly; any other is the
    // user's, and stands for the screen that it shows.
    const QSize former = deviceSize();
    // Dividing alone would drift through rounding: at scale 0.6 a screen 1281 wide is shown 769
    // wide, and 769 / 0.6 rounds to 1282. A window dragged to 600x480 at that scale stands for
    // 1000x800.
    const QSize device = size == shownSize(former)
        ? former
        : QSize(qRound(size.width() / m_windowScale), qRound(size.height() / m_windowScale));
    // A square counts as portrait. The orientation event goes out while the model still holds the
    // former size, the resize event once the new one is stored.
    const bool landscape = device.width() > device.height();
    if (landscape != (former.width() > former.height()))
        orientationHandler(landscape ? Qt::LandscapeOrientation : Qt::PortraitOrientation);
    m_model.applicationWidth = device.width();
    m_model.applicationHeight = device.height();
    m_window->setProperty("deviceSize", QSizeF(device));
    emit m_model.eventApplicationResized();
}

void WendrixMobile3::orientationHandler(Qt::ScreenOrientation orientation)
{
    // The window's content item is the root of all others and no input field, so it keeps the
    // focus.
    if (QQuickItem *focused = m_window->activeFocusItem(); focused && focused != m_window->contentItem())
        focused->setFocus(false);
    emit m_model.eventOrientationChanged(orientation);
}

QSize WendrixMobile3::deviceSize() const
{
    return {WendrixUtils::toInt32(m_model.applicationWidth),
            WendrixUtils::toInt32(m_model.applicationHeight)};
}

QSize WendrixMobile3::shownSize(QSize deviceSize) const
{
    return {qRound(deviceSize.width() * m_windowScale), qRound(deviceSize.height() * m_windowScale)};
}

void WendrixMobile3::makeRoomForTheFrame()
{
    // A window that was shrunk to fit the desktop's free area shrinks once more to fit it with its frame,
    // which the desktop has drawn by now.
    const QMargins frame = m_window->frameMargins();
    // A window at full scale or larger was not shrunk to fit, and without a frame there is nothing
    // to make room for.
    if (m_windowScale >= 1 || frame.isNull())
        return;
    const QSize free = m_window->screen()->availableGeometry().size().shrunkBy(frame);
    const QSize device = deviceSize();
    // With scale 0.75, a 1280x800 device and 950x640 free, the ratios are 0.742 and 0.8, so 0.742
    // wins and the window becomes 950x594. The present scale is among the candidates, so the
    // window never grows here.
    const double fitting = std::min(
        {m_windowScale, double(free.width()) / device.width(), double(free.height()) / device.height()});
    if (fitting <= 0 || fitting == m_windowScale)
        return;
    // The scale must change before the resize: resizeHandler() then finds the new size equal to
    // shownSize() and keeps the device's size. With the old scale it would take this for a resize
    // by the user.
    m_windowScale = fitting;
    m_window->setProperty("deviceScale", fitting);
    m_window->resize(shownSize(device));
}

void WendrixMobile3::exitHandler()
{
    // In this order, so that saves which the first call leaves outstanding are covered by the
    // second; the store was set to save off the main thread.
    m_model.saveAllLocalData();
    m_model.writeOutstandingSaves();
}

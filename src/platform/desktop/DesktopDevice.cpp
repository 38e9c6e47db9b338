/*
 * Answers questions about the device from Qt and from the values given at construction, and turns
 * application events into the device's signals. A termination signal leads to requestExit(), which
 * ends the event loop, and the aboutToQuit that follows is passed on as exiting().
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/DesktopPlatform.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

DesktopDevice::DesktopDevice(QSize screenResolution, int screenDensity)
    : m_screenResolution(screenResolution)
    , m_screenDensity(screenDensity)
{
    connect(&m_terminationSignals, &TerminationSignals::received, this, &DesktopDevice::requestExit);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &Device::exiting, Qt::SingleShotConnection);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            emit movedToBackground();
    });
}

QString DesktopDevice::os() const
{
    return QSysInfo::prettyProductName();
}

void DesktopDevice::setKeepAwake(bool keepAwake)
{
    // The inhibitor lasts as long as the wish to stay awake; asking twice keeps the one already
    // held.
    if (!keepAwake)
        m_inhibitor.reset();
    else if (!m_inhibitor)
        m_inhibitor.emplace();
}

void DesktopDevice::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

double DesktopDevice::windowScale() const
{
    const QScreen *desktop = QGuiApplication::primaryScreen();
    return desktop ? scaleToFit(m_screenResolution, desktop->availableGeometry().size()) : 1;
}

double DesktopDevice::scaleToFit(QSize screen, QSize freeArea)
{
    if (freeArea.isEmpty() || screen.isEmpty())
        return 1;
    // A screen of 1000 x 2000 on a free area of 1500 x 1000 gives min(1, 1.5, 0.5) = 0.5; the 1
    // keeps a small screen from being enlarged.
    return std::min(
        {1.0, double(freeArea.width()) / screen.width(), double(freeArea.height()) / screen.height()});
}

void DesktopDevice::giveBackFreedMemory()
{
    DesktopPlatform::giveBackFreedHeap();
}

void DesktopDevice::requestExit()
{
    // Unlike quit(), this cannot be refused by a window.
    QCoreApplication::exit();
}

#pragma once

#include "platform/Device.h"
#include "platform/desktop/ScreenSaverInhibitor.h"
#include "platform/desktop/TerminationSignals.h"

#include <optional>

/// A desktop computer, on which the app's window stands for the screen. Needs a QGuiApplication.
class DesktopDevice : public Device
{
public:
    DesktopDevice(QSize screenResolution, int screenDensity);

    QString os() const override;
    QSize screenResolution() const override { return m_screenResolution; }
    int screenDensity() const override { return m_screenDensity; }
    void setKeepAwake(bool keepAwake) override;
    void openUrl(const QUrl &url) override;
    void requestExit() override;
    void giveBackFreedMemory() override;

    /// How much the window is shrunk from the screen that it stands for, so that it fits the desktop's free
    /// area; 1 when the screen fits as it is.
    double windowScale() const;
    static double scaleToFit(QSize screen, QSize freeArea);

private:
    QSize m_screenResolution;
    int m_screenDensity;
    std::optional<ScreenSaverInhibitor> m_inhibitor;
    TerminationSignals m_terminationSignals;
};

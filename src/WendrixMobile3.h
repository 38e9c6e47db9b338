#pragma once

#include "model/Model.h"
#include "services/ServiceManager.h"
#include "views/StartScreen.h"

#include <QQmlApplicationEngine>

class QQuickWindow;
class StartView;

/// The application object. It owns the model, the services and the window, takes the app from its start
/// screen to the main view, and turns what happens to the window into events of the model.
class WendrixMobile3 : public QObject
{
    Q_OBJECT

public:
    /// Opens the window and starts. `serverAddress` is empty for the server of the build. The window shows
    /// the device's screen at `windowScale`, laid out in the device's own pixels all the same.
    WendrixMobile3(const Platform &platform, const QString &serverAddress, double windowScale = 1);
    ~WendrixMobile3() override;

    QQuickWindow &window() const { return *m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preInit();
    void createWindow();
    void startWendrix();
    void initializeContent();
    void resizeHandler(QSize size);
    void orientationHandler(Qt::ScreenOrientation orientation);
    void exitHandler();
    QSize deviceSize() const;
    QSize shownSize(QSize deviceSize) const;
    void makeRoomForTheFrame();

    // Destroyed from the bottom up: the forms go before the screens that they are bound to.
    Model m_model;
    ServiceManager m_services{m_model};
    StartScreen m_startScreen;
    std::unique_ptr<StartView> m_startView;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    double m_windowScale;
};

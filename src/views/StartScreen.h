#pragma once

#include "model/Model.h"
#include "platform/Timer.h"

#include <QtQml/qqmlregistration.h>

/// The logo that covers the app while the data are loaded and the first ping is out.
class StartScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object owns it")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(qreal logoOpacity READ logoOpacity NOTIFY changed)

public:
    enum Status { CONST_SCREEN_OPEN, CONST_SCREEN_FADING_OUT, CONST_SCREEN_CLOSED };

    /// Loads the local data, then waits for the start flags and emits eventStartApplication() on the model.
    void start();

    /// Fades the logo out; then the screen is gone for the run. Only the first call counts.
    void close();

    Status status() const { return m_status; }
    bool isShown() const { return m_status != CONST_SCREEN_CLOSED; }
    qreal logoOpacity() const;

signals:
    void changed();

private:
    void poll();
    void fade();

    Model &m_model = *Model::getInstance();
    Timer m_timer{m_model.clock()};
    Status m_status = CONST_SCREEN_OPEN;
    int m_polls = 0;
    int m_fadeStep = 0;
};

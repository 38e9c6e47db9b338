#pragma once

#include "model/Model.h"
#include "platform/Timer.h"
#include "services/ServiceManager.h"

#include <QtQml/qqmlregistration.h>

/// What the busy overlay shows of the model's busy state.
class SplashScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoTextChanged)
    Q_PROPERTY(bool canGiveUp READ canGiveUp NOTIFY canGiveUpChanged)

public:
    /// Only a request waits this long: a server that holds it without answering would otherwise keep the
    /// user from the app up to the request's time limit, ten minutes.
    static constexpr std::chrono::seconds patience{30};

    explicit SplashScreen(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(&m_busy, &BusyState::busyChanged, this, &SplashScreen::shownChanged);
        connect(&m_busy, &BusyState::busyChanged, this, [this](bool busy) {
            setCanGiveUp(false);
            if (busy)
                m_patience.start(patience, [this] { setCanGiveUp(true); });
            else
                m_patience.stop();
        });
        connect(&m_busy, &BusyState::infoTextChanged, this, &SplashScreen::infoTextChanged);
    }

    bool isShown() const { return m_busy.isBusy(); }
    QString infoText() const { return m_busy.infoText(); }

    /// Whether the overlay has stood so long that the user may give up what it waits for.
    bool canGiveUp() const { return m_canGiveUp; }

    /// Gives up the requests under way, the synchronisation with them; the data stay as they were.
    Q_INVOKABLE void giveUp()
    {
        if (auto *services = ServiceManager::getInstance())
            services->giveUpRequests();
    }

signals:
    void shownChanged();
    void infoTextChanged();
    void canGiveUpChanged();

private:
    void setCanGiveUp(bool canGiveUp)
    {
        if (std::exchange(m_canGiveUp, canGiveUp) != canGiveUp)
            emit canGiveUpChanged();
    }

    const BusyState &m_busy = Model::getInstance()->busy;
    Timer m_patience{Model::getInstance()->clock()};
    bool m_canGiveUp = false;
};

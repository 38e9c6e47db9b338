#pragma once

#include "model/Model.h"

#include <QtQml/qqmlregistration.h>

/// What the busy overlay shows of the model's busy state.
class SplashScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoTextChanged)

public:
    explicit SplashScreen(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(&m_busy, &BusyState::busyChanged, this, &SplashScreen::shownChanged);
        connect(&m_busy, &BusyState::infoTextChanged, this, &SplashScreen::infoTextChanged);
    }

    bool isShown() const { return m_busy.isBusy(); }
    QString infoText() const { return m_busy.infoText(); }

signals:
    void shownChanged();
    void infoTextChanged();

private:
    const BusyState &m_busy = Model::getInstance()->busy;
};

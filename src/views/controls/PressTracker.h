#pragma once

#include "platform/Timer.h"

#include <QtQml/qqmlregistration.h>

/// Tells a tap from a long press. A press that slides off the button still becomes a long one.
class PressTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PressTracker(QObject *parent = nullptr);

    Q_INVOKABLE void press();

    /// For a release on the button only.
    Q_INVOKABLE void release();

    /// The press has turned into scrolling, or the button has gone.
    Q_INVOKABLE void cancel() { m_timer.stop(); }

signals:
    void clicked();
    void longClick();

private:
    Timer m_timer;
};

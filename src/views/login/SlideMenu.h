#pragma once

#include "model/Model.h"
#include "platform/Timer.h"

#include <QtQml/qqmlregistration.h>

/// The first-start menu: a sheet over the welcome screen, until the device has been registered once.
class SlideMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The welcome screen owns it")
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(int bottomPadding READ bottomPadding CONSTANT)
    Q_PROPERTY(bool offersReset MEMBER m_offersReset NOTIFY changed)

public:
    /// 0 while the sheet is out of sight, 1 when it is up.
    qreal progress() const;
    int bottomPadding() const;

    void slideIn();
    Q_INVOKABLE void slideOut();

    Q_INVOKABLE void showSupport();
    Q_INVOKABLE void showHelp();
    Q_INVOKABLE void registerAnew();

signals:
    void changed();

private:
    void slideTo(int step);

    Model &m_model = *Model::getInstance();
    Timer m_timer{m_model.clock()};
    int m_step = 0;
    bool m_offersReset = false;
};

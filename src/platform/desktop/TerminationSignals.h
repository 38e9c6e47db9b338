#pragma once

#include <QSocketNotifier>

/// Turns SIGTERM, SIGINT and SIGHUP (its terminal closed) into a Qt signal for as long as it lives. A process
/// has at most one.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    void received();

private:
    QSocketNotifier m_notifier{QSocketNotifier::Read};
};

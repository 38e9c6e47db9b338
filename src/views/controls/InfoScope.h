#pragma once

#include "views/controls/InfoMode.h"

#include <QPointer>
#include <QQuickItem>

/// A focus scope whose fields, however deep, all follow one info mode.
class InfoScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InfoMode *infoMode READ infoMode WRITE setInfoMode NOTIFY infoModeChanged)
    Q_PROPERTY(bool showInfo READ showInfo NOTIFY showInfoChanged)

public:
    explicit InfoScope(QQuickItem *parent = nullptr);

    /// The nearest scope around an item, if any.
    static InfoScope *around(const QQuickItem &item);

    InfoMode *infoMode() const { return m_mode; }
    void setInfoMode(InfoMode *mode);

    bool showInfo() const { return m_mode && m_mode->isActive(); }
    void closeInfo();

signals:
    void infoModeChanged();
    void showInfoChanged();

private:
    QPointer<InfoMode> m_mode;
};

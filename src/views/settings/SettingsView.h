#pragma once

#include "views/BaseView.h"

/// The choice of the font size, which takes effect at the next start.
class SettingsView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged)

public:
    int fontSize() const { return m_model.fontSize; }
    Q_INVOKABLE void chooseFontSize(int fontSize);

signals:
    void fontSizeChanged();
};

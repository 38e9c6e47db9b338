#pragma once

#include "views/controls/TapSurface.h"

/// A row of a list on screen. Its texts live here rather than in properties declared in QML: the list
/// writes them again each time it gives the row another record, and a text held in a QML property is an
/// object of the script engine, which the engine must later collect, taking milliseconds of a frame.
class RowSurface : public TapSurface
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString topText READ topText WRITE setTopText NOTIFY topTextChanged)
    Q_PROPERTY(QString topStyle READ topStyle WRITE setTopStyle NOTIFY topStyleChanged)
    Q_PROPERTY(QString bottomText READ bottomText WRITE setBottomText NOTIFY bottomTextChanged)
    Q_PROPERTY(QString bottomStyle READ bottomStyle WRITE setBottomStyle NOTIFY bottomStyleChanged)

public:
    using TapSurface::TapSurface;

    const QString &topText() const { return m_topText; }
    const QString &topStyle() const { return m_topStyle; }
    const QString &bottomText() const { return m_bottomText; }
    const QString &bottomStyle() const { return m_bottomStyle; }

    void setTopText(const QString &text) { set(m_topText, text, &RowSurface::topTextChanged); }
    void setTopStyle(const QString &style) { set(m_topStyle, style, &RowSurface::topStyleChanged); }
    void setBottomText(const QString &text) { set(m_bottomText, text, &RowSurface::bottomTextChanged); }
    void setBottomStyle(const QString &style) { set(m_bottomStyle, style, &RowSurface::bottomStyleChanged); }

signals:
    void topTextChanged();
    void topStyleChanged();
    void bottomTextChanged();
    void bottomStyleChanged();

private:
    void set(QString &field, const QString &value, void (RowSurface::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    QString m_topText;
    QString m_topStyle;
    QString m_bottomText;
    QString m_bottomStyle;
};

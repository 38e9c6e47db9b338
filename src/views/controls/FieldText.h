#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A controller's end of a text field: what it writes here shows, and what the user types is here at once.
class FieldText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using QObject::QObject;

    /// A text with more than the field shows, such as a second line, stays whole until the user edits it.
    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        m_text = text;
        emit textChanged();
    }

    /// Takes a text that the user typed.
    void edit(const QString &text)
    {
        setText(text);
        emit edited();
    }

signals:
    /// After every write and every edit, also when the text is the same.
    void textChanged();
    void edited();
    void focusLeft();

private:
    QString m_text;
};

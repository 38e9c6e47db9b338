#pragma once

#include "views/controls/FieldText.h"

#include <QPointer>
#include <QQuickItem>

/// What the text fields do: it keeps the text, the inner editor and a controller's FieldText in step, limits
/// what the user types, and follows the info mode of the InfoScope around it.
class TextFieldBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText RESET keepText NOTIFY textChanged)
    Q_PROPERTY(FieldText *field READ field WRITE setField NOTIFY fieldChanged)
    Q_PROPERTY(QQuickItem *editor MEMBER m_editor NOTIFY editorChanged)
    Q_PROPERTY(bool multiLine MEMBER m_multiLine NOTIFY multiLineChanged)
    Q_PROPERTY(int maxChars MEMBER m_maxChars NOTIFY maxCharsChanged)
    Q_PROPERTY(QString restrict MEMBER m_restrict NOTIFY restrictChanged)
    Q_PROPERTY(bool showInfo MEMBER m_showInfo NOTIFY showInfoChanged)

public:
    explicit TextFieldBase(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }

    /// A one-line field takes only what stands before a carriage return. The limits on typing do not apply.
    void setText(const QString &text);

    FieldText *field() const { return m_field; }
    void setField(FieldText *field);

signals:
    /// After every write and every edit, also when the text is the same.
    void textChanged();

    /// After textChanged(), for the user's edits only.
    void textEdited();
    void focusLeft();
    void infoClose();

    void fieldChanged();
    void editorChanged();
    void multiLineChanged();
    void maxCharsChanged();
    void restrictChanged();
    void showInfoChanged();

protected:
    void componentComplete() override;

private slots:
    void takeEdit();

private:
    /// Writing `undefined` changes nothing.
    void keepText() { }

    void show(const QString &text);
    void writeEditor(const QString &text);
    void showStart();
    QString withinLimits(const QString &edited);
    void followInfoScope();

    QString m_text;
    QPointer<FieldText> m_field;
    QQuickItem *m_editor = nullptr;
    bool m_multiLine = false;
    int m_maxChars = 0;
    QString m_restrict;
    bool m_showInfo = false;
    bool m_writingEditor = false;
};

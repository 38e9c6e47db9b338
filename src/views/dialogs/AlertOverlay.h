#pragma once

#include "model/Model.h"
#include "views/controls/FieldText.h"

#include <QtQml/qqmlregistration.h>

/// What the overlay shows of the alert on display, and where its taps go.
class AlertOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY alertChanged)
    Q_PROPERTY(Content content READ content NOTIFY alertChanged)
    Q_PROPERTY(QString title READ title NOTIFY alertChanged)
    Q_PROPERTY(QString text READ text NOTIFY alertChanged)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY alertChanged)
    Q_PROPERTY(bool closable READ isClosable NOTIFY alertChanged)
    Q_PROPERTY(QVariantList cashRows READ cashRows NOTIFY alertChanged)
    Q_PROPERTY(int maximumWidth READ maximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(int alertPadding READ alertPadding CONSTANT)
    Q_PROPERTY(QString screenLine MEMBER m_screenLine CONSTANT)
    Q_PROPERTY(QString supportMail READ supportMail CONSTANT)
    Q_PROPERTY(FieldText *quantity MEMBER quantity CONSTANT)
    Q_PROPERTY(bool termsTicked MEMBER m_termsTicked NOTIFY termsTickedChanged)

public:
    /// What stands between the title and the buttons.
    enum class Content { Message, Details, Quantity, Cash, About, Terms };
    Q_ENUM(Content)

    explicit AlertOverlay(QObject *parent = nullptr);

    bool isShown() const { return m_alert.current(); }
    Content content() const;
    QString title() const { return entry().title; }
    QString text() const;

    /// For each button its `name` and `label`, and its `style`.
    QVariantList buttons() const;

    /// Whether the alert has the close button, which gives no answer.
    bool isClosable() const;

    /// For each line of the cash summary its `name`, `label` and `amount`, and whether it is `strong`.
    QVariantList cashRows() const;

    int maximumWidth() const;
    int alertPadding() const;
    static QString supportMail();

    Q_INVOKABLE void clickHandler(int buttonIndex);
    Q_INVOKABLE void closeAlert() { m_alert.closeAlert(); }
    Q_INVOKABLE void writeToSupport();

    FieldText *const quantity = new FieldText(this);

signals:
    void alertChanged();
    void maximumWidthChanged();
    void termsTickedChanged();

private:
    const Alert::Entry &entry() const;
    void resetControls();

    Model &m_model = *Model::getInstance();
    Alert &m_alert = m_model.alert;
    QString m_screenLine;
    bool m_termsTicked = false;
};

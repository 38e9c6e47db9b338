#pragma once

#include "views/controls/FieldText.h"

/// The search text and the chosen type button above a list of articles or service packages.
class ListSearch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller provides it")
    Q_PROPERTY(FieldText *field MEMBER field CONSTANT)
    Q_PROPERTY(QString type READ type NOTIFY typeChanged)

public:
    QString text() const { return field->text(); }

    /// Empty while no type button is on.
    const QString &type() const { return m_type; }

    /// Searches with these values and returns to the top of the list.
    void start(const QString &text = {}, const QString &type = {});

    /// The type that is chosen after a tap on this type's button.
    QString typeAfterTapOn(const QString &type) const { return type == m_type ? QString() : type; }

    /// After a pause in the typing.
    Q_INVOKABLE void search();

    FieldText *const field = new FieldText(this);

signals:
    void typeChanged();

    /// The owner filters its list now.
    void requested();
    void topRequested();

private:
    QString m_type;
};

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a title bar shows of the model: the online state, and whether a record of its kind is current.
class TitleBarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleType MEMBER m_titleType NOTIFY selectionChanged)
    Q_PROPERTY(bool ticked READ isTicked NOTIFY selectionChanged)
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)

public:
    explicit TitleBarState(QObject *parent = nullptr);

    bool isTicked() const;
    bool isOnline() const;

    Q_INVOKABLE void clearCurrent();
    /// What the title shows of a text: a line, which a label lays out whole however little of it fits, so
    /// no more of a record's name than a row is given.
    Q_INVOKABLE static QString shown(const QString &title);

signals:
    void selectionChanged();
    void onlineChanged();

private:
    QString m_titleType;
};

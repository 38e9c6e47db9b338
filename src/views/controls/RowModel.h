#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// What QML sees of a RecordModel, whatever its kind of record.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller provides it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool revealsCurrent READ revealsCurrent CONSTANT)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

    /// The row of the current record; -1 when there is none or the list does not show it.
    virtual int currentIndex() const = 0;

    /// Whether the list on screen scrolls the current row into view when it changes. A screen that is about
    /// to scroll the list elsewhere turns it off meanwhile, so that the list does not lay out rows for
    /// nothing.
    bool revealsCurrent() const { return m_revealsCurrent; }
    void setRevealsCurrent(bool reveals) { m_revealsCurrent = reveals; }

    /// The user's tap on a row: makes its record the current one, then reports tapped().
    Q_INVOKABLE virtual void tap(int row) = 0;

    /// The user's tap on a row's icon or check box.
    Q_INVOKABLE virtual void act(int row) = 0;

signals:
    void countChanged();
    void currentIndexChanged();
    void tapped(int row);

private:
    bool m_revealsCurrent = true;
};

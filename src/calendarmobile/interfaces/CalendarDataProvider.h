#pragma once

#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

namespace Calendar {

/// An element of the data provider, of any type. The calendar knows it by its address and never changes it.
using DataObject = std::shared_ptr<const void>;

/// The list that a calendar shows. It reports each change once it has happened.
class CalendarDataProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::vector<DataObject> objects() const = 0;

    /// An invalid variant when the object has no such field. Dates are Instants or QDateTimes.
    virtual QVariant field(const DataObject &object, const QString &name) const = 0;

    /// The object as an error text names it.
    virtual QString toString(const DataObject &object) const = 0;

signals:
    void added(const Calendar::DataObject &object);
    void removed(const Calendar::DataObject &object);
    void replaced(const Calendar::DataObject &oldObject, const Calendar::DataObject &newObject);
    void updated(const Calendar::DataObject &object);
    void moved();
    void refreshed();
    void wasReset();
};

} // namespace Calendar

#pragma once

#include "calendarmobile/interfaces/CalendarDataProvider.h"
#include "platform/Instant.h"

#include <functional>
#include <stdexcept>

namespace Calendar {

/// A data object cannot be shown.
class CalendarError : public std::runtime_error
{
public:
    explicit CalendarError(const QString &text)
        : std::runtime_error(text.toStdString())
    {
    }
};

/// How the calendar reads a data object: through a function where one is set, else from the named field.
/// Each getter throws a CalendarError when the reading fails.
struct ItemAccessors
{
    template <class Value>
    using Function = std::function<Value(const DataObject &)>;

    QString labelField = QStringLiteral("label");
    QString startTimeField = QStringLiteral("startTime");
    QString endTimeField = QStringLiteral("endTime");
    QString colorField = QStringLiteral("color");
    QString columnField = QStringLiteral("column");

    Function<QString> labelFunction;
    Function<Instant> startTimeFunction;
    Function<Instant> endTimeFunction;
    Function<double> colorFunction;
    Function<int> columnFunction;

    QString getCalendarEventLabel(const CalendarDataProvider &provider, const DataObject &object) const;

    /// Cut to whole minutes. A missing date is an error.
    Instant getCalendarEventStartTime(const CalendarDataProvider &provider, const DataObject &object) const;
    Instant getCalendarEventEndTime(const CalendarDataProvider &provider, const DataObject &object) const;

    /// NaN for none.
    double getCalendarEventColor(const CalendarDataProvider &provider, const DataObject &object) const;

    /// A column outside the `columnCount` ones gives the nearest with `checkRange`, and -1 without.
    int getCalendarEventColumn(const CalendarDataProvider &provider, const DataObject &object,
                               int columnCount, bool checkRange = true) const;
};

} // namespace Calendar

/*
 * Reads the properties of a data object, each through its function if one is set and otherwise
 * from the provider's field, converted to the type needed. Standard exceptions on the way become a
 * CalendarError naming the property, the type that DataManager catches for each object, so one bad
 * object does not stop the others.
 */
#include "calendarmobile/model/ItemAccessors.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

namespace {

Instant toInstant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Instant>())
        return value.value<Instant>();
    // A null value passes on purpose: it becomes an invalid date, which readTime() reports with
    // the object's text.
    if (!value.isNull() && value.typeId() != QMetaType::QDateTime)
        throw std::invalid_argument("not a date: " + value.toString().toStdString());
    return value.toDateTime();
}

double toColor(const QVariant &value)
{
    bool isNumber = false;
    const double color = value.toDouble(&isNumber);
    return isNumber ? color : qQNaN();
}

int toColumn(const QVariant &value)
{
    // A value that is no number reads as 0, the first column. NaN, infinite and huge values fail
    // the comparison and give -1, since converting them to int would be undefined.
    const double column = value.toDouble();
    return std::abs(column) < std::numeric_limits<int>::max() ? int(column) : -1;
}

struct Reader
{
    const CalendarDataProvider &provider;
    const DataObject &object;

    template <class Value, class Convert>
    Value read(QStringView name, const ItemAccessors::Function<Value> &function, const QString &field,
               Convert convert) const
    {
        try {
            // The conversion runs inside the try too, so that the exception from toInstant() is
            // wrapped like one from the function.
            return function ? function(object) : convert(provider.field(object, field));
        } catch (const std::exception &failure) {
            throw CalendarError(u"[ERROR %1Function]\n%2"_s.arg(name, QString::fromUtf8(failure.what())));
        }
    }

    Instant readTime(QStringView name, const ItemAccessors::Function<Instant> &function,
                     const QString &field) const
    {
        Instant time = read(name, function, field, toInstant);
        if (!time.isValid())
            throw CalendarError(u"[ERROR null %1 for object %2]"_s.arg(name, provider.toString(object)));
        // Drops 09:30:45 to 09:30. A start and an end within the same minute thus become equal,
        // which is still a valid, empty range.
        CalendarDateUtilsMobile::removeSecondsAndMilliseconds(time);
        return time;
    }
};

} // namespace

QString ItemAccessors::getCalendarEventLabel(const CalendarDataProvider &provider,
                                             const DataObject &object) const
{
    return Reader{provider, object}.read(u"label", labelFunction, labelField,
                                         std::mem_fn(&QVariant::toString));
}

Instant ItemAccessors::getCalendarEventStartTime(const CalendarDataProvider &provider,
                                                 const DataObject &object) const
{
    return Reader{provider, object}.readTime(u"startTime", startTimeFunction, startTimeField);
}

Instant ItemAccessors::getCalendarEventEndTime(const CalendarDataProvider &provider,
                                               const DataObject &object) const
{
    return Reader{provider, object}.readTime(u"endTime", endTimeFunction, endTimeField);
}

double ItemAccessors::getCalendarEventColor(const CalendarDataProvider &provider,
                                            const DataObject &object) const
{
    return Reader{provider, object}.read(u"color", colorFunction, colorField, toColor);
}

int ItemAccessors::getCalendarEventColumn(const CalendarDataProvider &provider, const DataObject &object,
                                          int columnCount, bool checkRange) const
{
    const int column = Reader{provider, object}.read(u"column", columnFunction, columnField, toColumn);
    // Needs a columnCount of at least 1, as std::clamp requires ordered bounds. With 3 columns,
    // column 5 has 2 as its nearest: checkRange returns that 2, otherwise the result is -1.
    const int nearest = std::clamp(column, 0, columnCount - 1);
    return checkRange || nearest == column ? nearest : -1;
}

} // namespace Calendar

/*
 * Converts instants to five wheel values and back, and wheel values to rows. Dates enter through
 * show(), which drops seconds and may round the minute. setSelectedDate() therefore also keeps the
 * exact instant beside a copy of the resulting values; while the wheels still equal that copy, the
 * instant itself is returned.
 */
#include "views/controls/FieldDate.h"

#include "model/Model.h"
#include "platform/LocalTime.h"
#include "utils/Formats.h"

namespace {

// Indexed by Wheel, so the order must match that enum.
constexpr struct
{
    int first;
    int last;
} ranges[] = {{1, 31}, {1, 12}, {1900, 2200}, {0, 23}, {0, 59}};

constexpr const char *monthNames[] = {"JAN", "FEB", "MRZ", "APR", "MAI", "JUN",
                                      "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"};

} // namespace

FieldDate::FieldDate(QObject *parent)
    : QObject(parent)
{
    show(Model::getInstance()->clock().now());
}

QDateTime FieldDate::selectedDate() const
{
    // Going through the wheels would lose what they do not show: the seconds, which pass of a doubled hour,
    // and a year beyond their range.
    if (m_written.isValid() && m_values == m_writtenValues)
        return m_written.toLocalTime();
    return LocalTime::atClock(shownDay(), shownTime());
}

QDateTime FieldDate::selectedDateFrom(Instant earliest) const
{
    const QDateTime first = selectedDate();
    if (Instant(first) >= earliest || (m_written.isValid() && m_values == m_writtenValues))
        return first;
    // The second pass of a doubled hour shows the same.
    const QDateTime second = LocalTime::atClock(shownDay(), shownTime(), LocalTime::Pass::Second);
    return Instant(second) >= earliest ? second : earliest.toLocalTime();
}

QDateTime FieldDate::shownDate() const
{
    return QDateTime(shownDay(), shownTime(), Qt::UTC);
}

void FieldDate::setSelectedDate(Instant date)
{
    if (!date.isValid())
        return;
    show(date);
    m_written = date;
    // Copied after show() has rounded: with a step of 15, a written 10:20 shows as 10:15 and still
    // counts as unturned.
    m_writtenValues = m_values;
    emit changed();
}

void FieldDate::proposeDate(Instant date)
{
    if (!date.isValid())
        return;
    show(date);
    m_written = {};
    emit changed();
}

void FieldDate::show(Instant date)
{
    const QDateTime local = date.toLocalTime();
    const int step = std::clamp(minuteStepSize, 1, 60);
    // With a step of 15, minute 53 rounds to 60 and is held at 45, so the hour never has to carry.
    const int minute = std::min(qRound(double(local.time().minute()) / step) * step, 60 - step);
    m_values = {local.date().day(), local.date().month(), local.date().year(), local.time().hour(), minute};
}

int FieldDate::rowCount(Wheel wheel) const
{
    if (wheel == Day)
        return QDate(m_values[Year], m_values[Month], 1).daysInMonth();
    return ranges[wheel].last - ranges[wheel].first + 1;
}

int FieldDate::selectedRow(Wheel wheel) const
{
    // A written year such as 2250 rests on the last row, 300, while m_values keeps 2250.
    return std::clamp(m_values[wheel] - ranges[wheel].first, 0, rowCount(wheel) - 1);
}

QString FieldDate::rowText(Wheel wheel, int row) const
{
    if (wheel == Month)
        return QString::fromLatin1(monthNames[std::clamp(row, 0, 11)]);
    return QString::number(ranges[wheel].first + row).rightJustified(wheel == Day ? 1 : 2, u'0');
}

void FieldDate::turn(Wheel wheel, int row)
{
    m_values[wheel] = ranges[wheel].first + std::clamp(row, 0, rowCount(wheel) - 1);
    // Needs the new month or year stored first: from 31 January, turning to February 2023 gives
    // day 28.
    m_values[Day] = std::min(m_values[Day], rowCount(Day));
    emit changed();
    emit turned();
}

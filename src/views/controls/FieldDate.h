#pragma once

#include "platform/Instant.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

/// A controller's end of a WendrixDateSpinner: the values of its five wheels. It starts at the present
/// minute.
class FieldDate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minuteStepSize MEMBER minuteStepSize)

public:
    enum Wheel { Day, Month, Year, Hour, Minute };
    Q_ENUM(Wheel)

    explicit FieldDate(QObject *parent = nullptr);

    /// In local time; never invalid. While the wheels show the date last written, it is that date to the
    /// millisecond, also in the second pass of a doubled hour and beyond the wheels' years. A date that the
    /// user has turned to has no seconds, and in a doubled hour it is the first pass.
    QDateTime selectedDate() const;

    /// Of the instants that the wheels show, the first at or after `earliest`; `earliest` itself when the
    /// wheels show its minute but only an instant before it, for the seconds they do not show. A date that
    /// was written and not turned since is that date all the same.
    QDateTime selectedDateFrom(Instant earliest) const;

    /// The date and minute that the wheels show, as read off a clock: in UTC, so that two fields compare as
    /// the user sees them, also across a doubled hour.
    QDateTime shownDate() const;

    /// Writing none changes and reports nothing.
    void setSelectedDate(Instant date);

    /// Shows a date that the dialog proposes, such as the present, as if the user had turned the wheels to
    /// it.
    void proposeDate(Instant date);

    Q_INVOKABLE int rowCount(FieldDate::Wheel wheel) const;
    Q_INVOKABLE int selectedRow(FieldDate::Wheel wheel) const;
    Q_INVOKABLE QString rowText(FieldDate::Wheel wheel, int row) const;

    /// The user has brought a wheel to rest on a row.
    Q_INVOKABLE void turn(FieldDate::Wheel wheel, int row);

    /// A written minute is rounded to this step.
    int minuteStepSize = 1;

signals:
    /// After every write and every turn, also when the date is the same.
    void changed();

    /// After changed(), for the user's turns only.
    void turned();
    void tapped();

private:
    void show(Instant date);
    QDate shownDay() const { return QDate(m_values[Year], m_values[Month], m_values[Day]); }
    QTime shownTime() const { return QTime(m_values[Hour], m_values[Minute]); }

    std::array<int, 5> m_values{}; ///< By wheel, as on a calendar: January is 1.
    Instant m_written;             ///< None before the first write.
    std::array<int, 5> m_writtenValues{};
};

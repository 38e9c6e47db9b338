/*
 * Offers a RecordList of appointments through the calendar's provider interface; it keeps no copy,
 * so objects() gives the state at the moment of the call and later changes follow as signals.
 */
#pragma once

#include "calendarmobile/interfaces/CalendarDataProvider.h"
#include "collections/RecordList.h"
#include "vo/ScheduleVO.h"

/// The view of the appointment list, as the calendar reads it.
class ScheduleProvider : public Calendar::CalendarDataProvider
{
    Q_OBJECT

public:
    explicit ScheduleProvider(RecordList<ScheduleVO> &schedules);

    static std::shared_ptr<ScheduleVO> scheduleOf(const Calendar::DataObject &object);

    std::vector<Calendar::DataObject> objects() const override;
    QVariant field(const Calendar::DataObject &object, const QString &name) const override;
    QString toString(const Calendar::DataObject &object) const override
    {
        return scheduleOf(object)->label();
    }

private:
    void report(const CollectionChange &change);

    // Not owned: the list has to outlive the provider.
    const RecordList<ScheduleVO> &m_schedules;
};

/*
 * Adapts the appointment list to the calendar, which handles records as untyped const pointers: it
 * hands them out, reads their fields by name and turns list changes into the calendar's signals.
 */
#include "views/schedule/ScheduleProvider.h"

using Calendar::DataObject;

ScheduleProvider::ScheduleProvider(RecordList<ScheduleVO> &schedules)
    : m_schedules(schedules)
{
    connect(&schedules, &ObservableList::collectionChanged, this, &ScheduleProvider::report);
}

std::shared_ptr<ScheduleVO> ScheduleProvider::scheduleOf(const DataObject &object)
{
    // An untyped pointer cannot be checked, so the object must really be a ScheduleVO. The result
    // shares its ownership.
    return std::static_pointer_cast<ScheduleVO>(std::const_pointer_cast<void>(object));
}

std::vector<DataObject> ScheduleProvider::objects() const
{
    return {m_schedules.view().begin(), m_schedules.view().end()};
}

QVariant ScheduleProvider::field(const DataObject &object, const QString &name) const
{
    const auto &schedule = *static_cast<const ScheduleVO *>(object.get());
    if (name == u"startTime")
        return QVariant::fromValue(schedule.startTime());
    if (name == u"endTime")
        return QVariant::fromValue(schedule.endTime());
    if (name == u"label")
        return schedule.label();
    if (name == u"color")
        return schedule.color();
    // An unknown field name yields an invalid QVariant.
    return {};
}

void ScheduleProvider::report(const CollectionChange &change)
{
    using enum CollectionChange::Kind;
    // The cast comes before the type is dropped, because field() later casts straight back to
    // ScheduleVO. Without a record it gives null, which Move, Refresh and Reset never pass on.
    const DataObject object = std::static_pointer_cast<ScheduleVO>(change.record);
    switch (change.kind) {
    case Add:
        return emit added(object);
    case Remove:
        return emit removed(object);
    case Replace:
        return emit replaced(std::static_pointer_cast<ScheduleVO>(change.oldRecord), object);
    case Update:
        return emit updated(object);
    case Move:
        return emit moved();
    case Refresh:
        return emit refreshed();
    case Reset:
        return emit wasReset();
    }
}

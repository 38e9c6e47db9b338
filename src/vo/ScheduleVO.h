#pragma once

#include "vo/TextKey.h"
#include "vo/WendrixItem.h"

class ScheduleTypeVO;

/// An appointment of a veterinarian.
class ScheduleVO : public IWendrixUniqueItem<ScheduleVO>
{
public:
    double scheduleId = NO_KEY;
    int medicId = NO_KEY;
    int typeId = NO_KEY;
    int typeColor = 0; ///< The type whose colour is shown, or 0 for that of typeId.
    bool privateDate = false;
    bool fullTime = false;
    QString scheduleGUID;
    QString name;
    QString location;
    QString notice;
    Instant entryDate;
    Instant lastChanged;

    static constexpr auto key = &ScheduleVO::scheduleId;

    /// The name, unless the appointment is another veterinarian's private one.
    QString label() const override;

    /// A missing start or end, and an end before the start, read as 30 minutes from the other.
    Instant startTime() const;
    Instant endTime() const;
    void setStartTime(Instant start) { assign("startTime", m_start, start); }
    void setEndTime(Instant end) { assign("endTime", m_end, end); }

    std::shared_ptr<ScheduleTypeVO> type() const;

    /// 0xRRGGBB of the type; white without one, NaN when the type's colour is no number.
    double color() const;

    void updatePkId(double newKey) override;
    void removeItem(Force force = Force::No) override;

    const QCollatorSortKey &sortKey() const { return m_sortKey.of(name); }
    void forgetSortKey() const { m_sortKey.forget(); }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("scheduleId", &ScheduleVO::scheduleId);
        field("appPkId", &ScheduleVO::appPkId);
        field("appUUID", &ScheduleVO::appUUID);
        field("medicId", &ScheduleVO::medicId);
        field("typeId", &ScheduleVO::typeId);
        field("typeColor", &ScheduleVO::typeColor);
        field("scheduleGUID", &ScheduleVO::scheduleGUID);
        field("name", &ScheduleVO::name);
        field("location", &ScheduleVO::location);
        field("startTime", &ScheduleVO::startTime, &ScheduleVO::setStartTime);
        field("endTime", &ScheduleVO::endTime, &ScheduleVO::setEndTime);
        field("notice", &ScheduleVO::notice);
        field("privateDate", &ScheduleVO::privateDate);
        field("fullTime", &ScheduleVO::fullTime);
        field("changed", &ScheduleVO::changed);
        field("deleted", &ScheduleVO::deleted);
        field("entryDate", &ScheduleVO::entryDate);
        field("lastChanged", &ScheduleVO::lastChanged);
        field.alias("pkId", &ScheduleVO::scheduleId);
    }

private:
    Instant m_start;
    Instant m_end;
    CollationKey m_sortKey;
};

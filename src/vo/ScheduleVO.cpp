/*
 * Answers an appointment's name, times and colour from its own fields and the model's lists. Key
 * changes and removals go through Cascade to the model's schedules, which are then saved locally.
 */
#include "vo/ScheduleVO.h"

#include "model/Model.h"
#include "vo/Cascade.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::minutes defaultLength{30};
constexpr double white = 0xFFFFFF;

Instant fallbackDate()
{
    return QDate(1970, 1, 1).startOfDay();
}

} // namespace

QString ScheduleVO::label() const
{
    if (!privateDate)
        return name;
    const auto &medic = Model::getInstance()->medic;
    return medic && medic->medicId == medicId ? name : u"Privater Termin"_s;
}

Instant ScheduleVO::startTime() const
{
    if (m_start.isValid())
        return m_start;
    // Without a start, an end at 10:00 gives 09:30.
    return m_end.isValid() ? m_end - defaultLength : fallbackDate();
}

Instant ScheduleVO::endTime() const
{
    if (m_end.isValid() && m_start <= m_end)
        return m_end;
    // A start at 10:00 with an end at 09:00 gives 10:30; with neither time, both getters answer
    // the fallback date.
    return m_start.isValid() ? m_start + defaultLength : fallbackDate();
}

std::shared_ptr<ScheduleTypeVO> ScheduleVO::type() const
{
    for (const auto &candidate : Model::getInstance()->scheduleTypes.view()) {
        // A typeColor of 5 wins over a typeId of 3; typeId counts only while typeColor is 0.
        if (candidate->typeId == typeColor || (typeColor == 0 && typeId > 0 && candidate->typeId == typeId))
            return candidate;
    }
    return nullptr;
}

double ScheduleVO::color() const
{
    const auto match = type();
    return match ? match->scheduleColor() : white;
}

void ScheduleVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->schedules, *this, newKey))
        return;
    setPkId(newKey);
    Model::getInstance()->saveLocalSchedules();
}

void ScheduleVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    // Noted before Cascade::remove(), which may take the record out of its list at once.
    model->unsent.noteRemoval(*this);
    Cascade::remove(model->schedules, *this, force);
    model->saveLocalSchedules();
}

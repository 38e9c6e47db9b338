#include "views/schedule/ScheduleDialog.h"

#include "utils/Filters.h"
#include "utils/StoredRecords.h"
#include "views/controls/PlainTextFields.h"

using namespace Qt::StringLiterals;

namespace {

constexpr PlainTextField<ScheduleDialog, ScheduleVO> textFields[] = {
    {&ScheduleDialog::name, &ScheduleVO::name},
    {&ScheduleDialog::location, &ScheduleVO::location},
    {&ScheduleDialog::notice, &ScheduleVO::notice},
};

} // namespace

ScheduleDialog::ScheduleDialog()
{
    medics->setList(m_model.medics);
    types->setList(m_model.scheduleTypes);
}

void ScheduleDialog::setRequest(const Request &request)
{
    if (!request.schedule)
        return;
    m_schedule = deepCopy(request.schedule);
    m_model.medics.setFilter({WendrixUtils::filterMedics});
    m_model.medics.refresh();

    fillPlainTextFields(*this, textFields, *m_schedule);
    start->setSelectedDate(m_schedule->startTime());
    end->setSelectedDate(m_schedule->endTime());
    types->setSelectedItem(m_schedule->type());
    selectMedic();
    m_fullTime = m_schedule->fullTime;
    m_privateDate = m_schedule->privateDate;
    m_stored = WendrixUtils::storedRecordOf(m_model.schedules, *m_schedule) != nullptr;
    emit formChanged();
}

void ScheduleDialog::setFullTime(bool fullTime)
{
    infoMode->close();
    m_fullTime = fullTime;
    if (fullTime) {
        const QDate day = start->selectedDate().date();
        start->setSelectedDate(day.startOfDay());
        end->setSelectedDate(day.addDays(1).startOfDay());
    }
    emit formChanged();
}

void ScheduleDialog::save()
{
    commitFocusedField();
    infoMode->close();
    if (!isShown() || !m_schedule || !checkInput())
        return;

    // Among all appointments: one that the filter has hidden meanwhile must not be stored a second time, nor
    // one that an upload has given the server's key. One that a download has taken away is not made anew.
    if (m_stored) {
        static const WendrixUtils::EditTarget appointments{DataFile::Schedules, u"Termin nicht gespeichert"_s,
                                                           u"Der Termin"_s, u"Er"_s};
        if (!WendrixUtils::editStoredRecord(m_model.schedules, *m_schedule, appointments,
                                            [this](ScheduleVO &schedule) { writeForm(schedule); }))
            return;
    } else {
        writeForm(*m_schedule);
        m_model.schedules.add(m_schedule);
        m_model.saveLocalSchedules();
    }
    close();
}

void ScheduleDialog::remove()
{
    infoMode->close();
    if (!m_schedule)
        return;
    const auto onAnswer = [dialog = QPointer(this), copy = m_schedule](bool confirmed) {
        if (!confirmed || !dialog)
            return;
        // As it stands at the answer: an upload may have given it the server's key meanwhile.
        if (const auto stored = WendrixUtils::storedRecordOf(dialog->m_model.schedules, *copy);
            stored && WendrixUtils::ChangedRecords().add(stored).allow(u"Termin nicht gelöscht"_s))
            stored->removeItem();
        dialog->close();
    };
    m_model.alert.addConfirmAlert(u"Termin löschen"_s, u"Möchten Sie den Termin jetzt löschen?"_s,
                                  Alert::Button::Red, onAnswer);
}

void ScheduleDialog::onHidden()
{
    m_schedule.reset();
    infoMode->close();
}

void ScheduleDialog::selectMedic()
{
    auto medic = m_model.medics.find(m_schedule->medicId);
    m_medicName = medic ? medic->name : QString();
    if (m_schedule->medicId == NO_KEY && m_model.medic && m_model.medic->calendar)
        medic = m_model.medics.find(m_model.medic->medicId);
    medics->setSelectedItem(medic);
}

bool ScheduleDialog::checkInput()
{
    const auto refuse = [this](const QString &title, const QString &text) {
        m_model.alert.addShowAlert(title, text);
        return false;
    };
    if (name->text().isEmpty())
        return refuse(u"Fehlende Angaben"_s, u"Bitte geben Sie eine Terminbezeichnung ein."_s);
    if (start->shownDate() > end->shownDate())
        return refuse(u"Datumsfehler"_s, u"Das Anfangsdatum muß vor dem Enddatum liegen."_s);
    if (!medics->selectedItem())
        return refuse(u"Fehlender Arzt"_s, u"Bitte weisen Sie den Termin einem bestimmten Arzt zu."_s);
    return true;
}

void ScheduleDialog::writeForm(ScheduleVO &schedule) const
{
    // The texts are stored as typed: a title of blanks is a title.
    readPlainTextFields(*this, textFields, schedule, Around::Kept);
    // An end turned to the minute of the start, or into a doubled hour, would otherwise come before it.
    const QDateTime startTime = start->selectedDate();
    schedule.setStartTime(startTime);
    schedule.setEndTime(end->selectedDateFrom(startTime));
    schedule.medicId = medics->selectedItem()->medicId;
    schedule.typeId = types->selectedItem() ? types->selectedItem()->typeId : NO_KEY;
    schedule.typeColor = std::max(schedule.typeId, 0);
    schedule.fullTime = m_fullTime;
    schedule.privateDate = m_privateDate;
    schedule.changed = true;
}

/*
 * Fills the practice's calendar with visits and whole-day entries until the wanted number is
 * reached. addAppointments() walks the days around today and the twelve slots of each, and hands a
 * filled slot to fillVisit() or fillWholeDay(). Visits draw their customer from the practice, so
 * the customers must exist first.
 */
#include "server/generator/Generator.h"

using namespace std::chrono_literals;

namespace {

enum Type { FarmVisit = 1, Consultation, Surgery, HerdCare, OnCall, Training };

constexpr int veterinarians = 3;
constexpr int slotHours[] = {8, 10, 14, 16};

void fillVisit(Generator &generator, ScheduleVO &appointment, int day, int hour)
{
    const CustomerVO &customer = *generator.pick(generator.practice.customers);
    if (Generator::isFarm(customer)) {
        appointment.typeId = generator.oneIn(3) ? HerdCare : FarmVisit;
        appointment.location = customer.street + ", " + customer.city;
    } else {
        appointment.typeId = generator.oneIn(4) ? Surgery : Consultation;
        appointment.location = "Praxis";
    }
    appointment.name = customer.name;
    appointment.setStartTime(generator.at(day, hour, generator.random.bounded(2) * 30));
    // The longest visit starts at half past and takes 90 minutes, so one from 8:30 ends at 10:00,
    // just when the next slot begins.
    appointment.setEndTime(appointment.startTime() + 30min * generator.random.bounded(2, 4));
    // Overrides the name, place and type that the customer gave; only the times stay.
    if (generator.oneIn(25)) {
        appointment.privateDate = true;
        appointment.name = "Elternabend";
        appointment.location.clear();
        appointment.typeId = NO_KEY;
    }
}

void fillWholeDay(Generator &generator, ScheduleVO &appointment, int day)
{
    const bool onCall = !generator.oneIn(3);
    appointment.typeId = onCall ? OnCall : Training;
    appointment.name = onCall ? "Notdienst" : "Fortbildung";
    appointment.fullTime = true;
    appointment.setStartTime(generator.at(day));
    appointment.setEndTime(generator.at(day + 1));
}

} // namespace

void Generator::addAppointments()
{
    // Day by day outward from today, so that a larger practice has more days and not fuller ones.
    for (int step = 0;; ++step) {
        // Steps 0, 1, 2, 3 and 4 give the days 0, -1, 1, -2 and 2.
        const int day = step % 2 == 0 ? step / 2 : -(step + 1) / 2;
        const bool weekend = today.addDays(day).dayOfWeek() > Qt::Friday;
        // Slot 7 is veterinarian 7 % 3 + 1 = 2 at slotHours[7 / 3], which is 14 o'clock.
        for (int slot = 0; slot < veterinarians * int(std::size(slotHours)); ++slot) {
            if (std::ssize(practice.schedules) == counts.appointments)
                return;
            // On weekends about one slot in five is filled, on weekdays three in four.
            if (weekend ? !oneIn(5) : oneIn(4))
                continue;
            ScheduleVO &appointment = append(practice.schedules);
            appointment.scheduleId = double(practice.schedules.size());
            appointment.scheduleGUID = uid();
            appointment.medicId = slot % veterinarians + 1;
            if (slot < veterinarians && (weekend || oneIn(6)))
                fillWholeDay(*this, appointment, day);
            else
                fillVisit(*this, appointment, day, slotHours[slot / veterinarians]);
        }
    }
}

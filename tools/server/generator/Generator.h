#pragma once

#include "server/Practice.h"

#include <QRandomGenerator>

/// The state that the steps of generating a practice share. All names in them are invented.
struct Generator
{
    struct Counts
    {
        int customers;
        int patients;
        int treatments;
        int articles;
        int appointments;
        int photos;
    };

    // The steps, in the order in which they build on each other.
    void addLookups();
    void addArticles();
    void addCustomers();
    void addPatients();
    void addTreatments();
    void addPhotos();
    void addAppointments();

    /// A new record at the end of its list, with the server's dates where it has them.
    template <class T>
    T &append(Records<T> &list)
    {
        T &record = *list.emplace_back(std::make_shared<T>());
        if constexpr (requires { record.entryDate; })
            record.entryDate = record.lastChanged = founding;
        return record;
    }

    template <class List>
    const auto &pick(const List &list)
    {
        return list[random.bounded(int(std::size(list)))];
    }

    bool oneIn(int n) { return random.bounded(n) == 0; }
    QString digits(int count);
    QString uid();

    /// A time of the day that lies so many days from today.
    Instant at(int days, int hour = 0, int minute = 0) const;

    const MedicineVO &article(int key) const { return *practice.medicine[key - 1]; }
    static bool isFarm(const CustomerVO &customer) { return customer.customerIsPrivat.isEmpty(); }

    Counts counts;
    QDate today;
    Instant founding = at(-400);
    QRandomGenerator random{20240301};
    Practice practice;
};

/// The keys of the articles that packages and treatments name.
enum Article {
    Examination = 1,
    HerdExamination,
    Injection,
    Infusion,
    PregnancyCheck,
    Calving,
    HoofCare,
    Vaccination,
    BloodSample,
    DentalCare,
    WoundCare,
    Travel,
    Antibiotic,
    Painkiller,
    Calcium,
    PetVaccine,
    HorseVaccine,
    Sedative,
    UdderTubes,
    Electrolytes,
    WormTablets,
    WormPaste,
    EarDrops,
    Bandage,
    Syringes,
    Laboratory,
    Advice,
};

/*
 * Generates a whole practice by scaling the counts for a size and running the steps of one
 * Generator in order. The steps share its practice and its random numbers, which start from a
 * fixed seed, so an added draw changes what later draws give.
 */
#include "server/generator/Generator.h"

#include "platform/LocalTime.h"

#include <QUuid>

Practice Practice::generate(Size size, Instant now, int times)
{
    constexpr Generator::Counts demo{48, 130, 260, 0, 260, 14};
    constexpr Generator::Counts small{2'000, 4'000, 5'000, 500, 2'000, 0};
    constexpr Generator::Counts large{20'000, 40'000, 50'000, 5'000, 20'000, 0};

    Generator::Counts counts = size == Size::Demo ? demo : size == Size::Small ? small : large;
    for (int *count : {&counts.customers, &counts.patients, &counts.treatments, &counts.articles,
                       &counts.appointments, &counts.photos})
        *count *= times;
    // The members left out take their defaults, and founding is worked out from today, which must
    // therefore be declared before it.
    Generator generator{counts, now.localDate()};
    generator.addLookups();
    generator.addArticles();
    generator.addCustomers();
    generator.addPatients();
    generator.addTreatments();
    generator.addPhotos();
    generator.addAppointments();
    return std::move(generator.practice);
}

QString Generator::digits(int count)
{
    QString text;
    // The first digit is never 0, so the number keeps its length when read as a number.
    while (text.size() < count)
        text += QChar(u'0' + random.bounded(text.isEmpty() ? 1 : 0, 10));
    return text;
}

QString Generator::uid()
{
    quint32 bits[4];
    random.fillRange(bits);
    const QUuid id = QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char *>(bits), sizeof bits));
    return id.toString(QUuid::WithoutBraces).toUpper();
}

Instant Generator::at(int days, int hour, int minute) const
{
    return LocalTime::atClock(today.addDays(days), QTime(hour, minute));
}

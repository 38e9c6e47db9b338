/*
 * Gives the calendar tests a short notation for times and ranges in the local zone, and a data
 * provider in memory that is filled with it. Tests share the entry pointers with the provider's
 * list, so they can change an entry in place, but then have to emit the matching signal
 * themselves.
 */
#pragma once

#include "calendarmobile/interfaces/CalendarDataProvider.h"
#include "calendarmobile/model/DateRangeMobile.h"

/// "12 09:30" is that time on 12 March 2025, a Wednesday; "26.10. 09:30" is one in another month.
inline Instant at(const QString &text)
{
    const QString day = text.section(u' ', 0, 0);
    const QDate date(2025, day.contains(u'.') ? day.section(u'.', 1, 1).toInt() : 3,
                     day.section(u'.', 0, 0).toInt());
    return QDateTime(date, text.contains(u' ') ? QTime::fromString(text.section(u' ', 1)) : QTime(0, 0));
}

/// "12 09:30-13 10:00", or "12 09:30-10:00" within one day.
inline Calendar::DateRangeMobile span(const QString &text)
{
    const QString start = text.section(u'-', 0, 0);
    const QString end = text.section(u'-', 1);
    // An end without a colon is a day, so "10-11" runs from midnight to midnight. An end before
    // the start is passed on as it is, which tests of bad ranges use.
    const bool sameDay = end.contains(u':') && !end.contains(u' ');
    return {at(start), at(sameDay ? start.section(u' ', 0, 0) + u' ' + end : end)};
}

/// A data provider whose objects are maps of fields.
class Entries : public Calendar::CalendarDataProvider
{
public:
    using Entry = std::shared_ptr<QVariantMap>;

    static void setSpan(const Entry &entry, const QString &text)
    {
        // Start and end are stored as different types, so whoever reads them through field has to
        // accept both.
        entry->insert("startTime", span(text).startDate.toLocalTime());
        entry->insert("endTime", QVariant::fromValue(span(text).endDate));
    }

    Entry add(const QString &text, const QString &label = {}, QVariantMap fields = {})
    {
        const auto entry = std::make_shared<QVariantMap>(std::move(fields));
        entry->insert("label", label);
        setSpan(entry, text);
        add(entry);
        return entry;
    }

    void add(const Entry &entry)
    {
        // The list changes before the signal, so a listener that calls objects already finds the
        // entry.
        list.push_back(entry);
        emit added(entry);
    }

    void remove(const Entry &entry)
    {
        std::erase(list, entry);
        emit removed(entry);
    }

    std::vector<Calendar::DataObject> objects() const override { return list; }

    QVariant field(const Calendar::DataObject &object, const QString &name) const override
    {
        // The cast is unchecked: the object must be a QVariantMap. An absent name gives an invalid
        // QVariant.
        return std::static_pointer_cast<const QVariantMap>(object)->value(name);
    }

    QString toString(const Calendar::DataObject &object) const override
    {
        return field(object, "label").toString();
    }

    std::vector<Calendar::DataObject> list;
};

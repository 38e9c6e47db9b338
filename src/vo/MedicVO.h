#pragma once

#include "vo/Record.h"
#include "vo/TextKey.h"

/// A veterinarian of the practice and user of the app.
class MedicVO : public RecordOf<MedicVO>
{
public:
    int medicId = 0;
    QString name;
    QString code;
    QString user;
    bool disabled = false;
    bool calendar = false;
    bool deleted = false;
    Instant entryDate;
    Instant lastChanged;
    bool selected = false; ///< The calendar shows this veterinarian's appointments.

    QString label() const { return user; }

    /// The server sends passwords along. With no field to hold one, none can reach a data file.
    QString password() const { return {}; }
    void setPassword(const QString &) { }

    /// Keeps the key and the device's own `selected`.
    void setProperties(const MedicVO &other) { copyFields(other, {"medicId", "selected"}); }

    const QCollatorSortKey &sortKey() const { return m_sortKey.of(user); }
    void forgetSortKey() const { m_sortKey.forget(); }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("medicId", &MedicVO::medicId);
        field("name", &MedicVO::name);
        field("code", &MedicVO::code);
        field("user", &MedicVO::user);
        field("password", &MedicVO::password, &MedicVO::setPassword);
        field("disabled", &MedicVO::disabled);
        field("calendar", &MedicVO::calendar);
        field("deleted", &MedicVO::deleted);
        field("entryDate", &MedicVO::entryDate);
        field("lastChanged", &MedicVO::lastChanged);
        field("selected", &MedicVO::selected);
    }

private:
    CollationKey m_sortKey;
};

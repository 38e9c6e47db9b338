#pragma once

#include "vo/Record.h"

/// A country, for the VAT rules of customers abroad.
class CountryVO : public RecordOf<CountryVO>
{
public:
    int countryId = NO_KEY;
    QString country;
    QString code;
    bool euCountry = false;

    QString label() const { return country; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("countryId", &CountryVO::countryId);
        field("country", &CountryVO::country);
        field("code", &CountryVO::code);
        field("euCountry", &CountryVO::euCountry);
    }
};

/// An animal species. A patient stores its name, not its key.
class SpeciesVO : public RecordOf<SpeciesVO>
{
public:
    double speciesId = NO_KEY;
    QString species;

    double pkId() const { return speciesId; }
    QString label() const { return species; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("speciesId", &SpeciesVO::speciesId);
        field("species", &SpeciesVO::species);
    }
};

/// An appointment type.
class ScheduleTypeVO : public RecordOf<ScheduleTypeVO>
{
public:
    int typeId = NO_KEY;
    QString name;
    QString color;

    QString label() const { return name; }

    /// `color` read as a number, 0xRRGGBB: 0 when it is empty, NaN when it is no number.
    double scheduleColor() const;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("typeId", &ScheduleTypeVO::typeId);
        field("name", &ScheduleTypeVO::name);
        field("color", &ScheduleTypeVO::color);
    }
};

/// An indication of the antibiotics monitoring.
class QSIndicationVO : public RecordOf<QSIndicationVO>
{
public:
    int indicationId = NO_KEY;
    QString description;

    double pkId() const { return indicationId; }
    QString label() const { return QString::number(indicationId) + u' ' + description; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("indicationId", &QSIndicationVO::indicationId);
        field("description", &QSIndicationVO::description);
    }
};

/// A kind of application of the antibiotics monitoring.
class QSApplicationVO : public RecordOf<QSApplicationVO>
{
public:
    int applicationId = NO_KEY;
    QString description;

    double pkId() const { return applicationId; }
    QString label() const { return QString::number(applicationId) + u' ' + description; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("applicationId", &QSApplicationVO::applicationId);
        field("description", &QSApplicationVO::description);
    }
};

/// An amount unit of the antibiotics monitoring.
class QSAmountUnitVO : public RecordOf<QSAmountUnitVO>
{
public:
    int unitId = NO_KEY;
    QString description;

    double pkId() const { return unitId; }
    QString label() const { return QString::number(unitId) + u' ' + description; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("unitId", &QSAmountUnitVO::unitId);
        field("description", &QSAmountUnitVO::description);
    }
};

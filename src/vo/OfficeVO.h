#pragma once

#include "vo/Record.h"

/// The practice and its settings.
class OfficeVO : public RecordOf<OfficeVO>
{
public:
    int officeId = 0;
    QString guid;
    QString wendrixVersion;          ///< Of the desktop program.
    bool differentCompanies = false; ///< Pharmacy and practice are taxed apart.
    QString name;
    QString defaultEMail;
    QString aabTime;
    bool aabAuth = false;
    bool btmAuth = false;
    bool vSum = false;         ///< Each treatment keeps a VSum line.
    bool vSumTransfer = false; ///< "V" amounts move into the "L" line above instead.
    QString state = QStringLiteral("DE");
    double taxA = 0;
    double taxOther = 0;
    int exportPeriod = 0; ///< Months of treatments kept on the device, or 0 for all.
    Instant abschlBES;    ///< The cash book's closing date.
    Instant abschlUL;

    QString label() const { return name; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("officeId", &OfficeVO::officeId);
        field("guid", &OfficeVO::guid);
        field("wendrixVersion", &OfficeVO::wendrixVersion);
        field("differentCompanies", &OfficeVO::differentCompanies);
        field("name", &OfficeVO::name);
        field("defaultEMail", &OfficeVO::defaultEMail);
        field("aabTime", &OfficeVO::aabTime);
        field("aabAuth", &OfficeVO::aabAuth);
        field("btmAuth", &OfficeVO::btmAuth);
        field("vSum", &OfficeVO::vSum);
        field("vSumTransfer", &OfficeVO::vSumTransfer);
        field("state", &OfficeVO::state);
        field("taxA", &OfficeVO::taxA);
        field("taxOther", &OfficeVO::taxOther);
        field("exportPeriod", &OfficeVO::exportPeriod);
        field("abschlBES", &OfficeVO::abschlBES);
        field("abschlUL", &OfficeVO::abschlUL);
    }
};

/*
 * Fills the office record and the small lookup lists of the practice with fixed data, drawing no
 * random numbers itself. Entries take their key from the list's size right after they are
 * appended, so keys run 1, 2, 3 in table order as long as the list was empty before. addTreatments
 * reads the medics and the office's tax rate, and addPhotos the office ID, so this has to run
 * before both.
 */
#include "server/generator/Generator.h"

namespace {

struct Veterinarian
{
    const char *user;
    const char *name;
    const char *code;
    bool calendar;
};

// The order counts: the position gives the medicId, addTreatments draws from the first three
// entries only, and main overwrites the user of the first.
constexpr Veterinarian veterinarians[] = {
    {"anna", "Dr. Anna Lindqvist", "AL", true},
    {"jonas", "Dr. Jonas Feldmann", "JF", true},
    {"mira", "Mira Öztürk", "MÖ", true},
    {"theo", "Theo Brandl", "TB", false},
};

struct Country
{
    const char *name;
    const char *code;
    bool inEU;
};

constexpr Country countries[] = {
    {"Deutschland", "DE", true}, {"Österreich", "AT", true}, {"Schweiz", "CH", false},
    {"Niederlande", "NL", true}, {"Dänemark", "DK", true},
};

constexpr std::pair<const char *, int> appointmentTypes[] = {
    {"Hofbesuch", 0x2E9E6B},         {"Sprechstunde", 0x3B82C4}, {"Operation", 0xD9534F},
    {"Bestandsbetreuung", 0xF0B429}, {"Notdienst", 0x8E5BB5},    {"Fortbildung", 0x8A97A0},
};

// The member pointers say which field takes the number and which the text, so one loop serves
// record types whose key fields have different names.
template <class T>
void addNumbered(Generator &generator, Records<T> &list, int T::*key, QString T::*text,
                 std::initializer_list<const char *> texts)
{
    for (const char *each : texts) {
        T &entry = generator.append(list);
        // Read after the append, so the size already counts this entry: the first gets 1, not 0.
        entry.*key = int(list.size());
        entry.*text = each;
    }
}

} // namespace

void Generator::addLookups()
{
    OfficeVO &office = *practice.office;
    office.officeId = 1;
    office.guid = "DEMO";
    office.wendrixVersion = "3.11.2";
    office.name = "Tierarztpraxis am Lindenbach";
    office.defaultEMail = "praxis@lindenbach.example";
    office.aabTime = "morgens";
    office.vSum = true;
    office.taxA = office.taxOther = 19;
    office.exportPeriod = 24;

    for (const Veterinarian &each : veterinarians) {
        MedicVO &medic = append(practice.medics);
        medic.medicId = int(practice.medics.size());
        medic.user = each.user;
        medic.name = each.name;
        medic.code = each.code;
        medic.calendar = each.calendar;
    }
    for (const Country &each : countries) {
        CountryVO &country = append(practice.countries);
        country.countryId = int(practice.countries.size());
        country.country = each.name;
        country.code = each.code;
        country.euCountry = each.inEU;
    }
    // Has a loop of its own, since the key is set as a double, while addNumbered takes int members
    // only.
    for (const char *name : {"Rind", "Schwein", "Schaf", "Ziege", "Pferd", "Hund", "Katze", "Kaninchen"}) {
        SpeciesVO &species = append(practice.species);
        species.speciesId = double(practice.species.size());
        species.species = name;
    }
    for (const auto &[name, colour] : appointmentTypes) {
        ScheduleTypeVO &type = append(practice.scheduleTypes);
        type.typeId = int(practice.scheduleTypes.size());
        type.name = name;
        // Stored as decimal text: 0x2E9E6B becomes "3055211".
        type.color = QString::number(colour);
    }

    addNumbered(*this, practice.qsIndications, &QSIndicationVO::indicationId, &QSIndicationVO::description,
                {"Atemwege", "Verdauung", "Euter", "Bewegungsapparat", "Geschlechtsorgane", "Haut"});
    addNumbered(*this, practice.qsApplications, &QSApplicationVO::applicationId,
                &QSApplicationVO::description, {"Injektion", "oral", "intramammär", "äußerlich"});
    addNumbered(*this, practice.qsAmountUnits, &QSAmountUnitVO::unitId, &QSAmountUnitVO::description,
                {"ml", "g", "Stück"});
}

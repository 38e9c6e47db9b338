/*
 * Generates the treatments with their positions, from a fixed list of typical cases. addTreatments
 * takes the patients in turn, draws a medic, a case for the patient's species and a date, and
 * fills the treatment. addPositions then turns the lines of the case into priced positions and
 * reports whether a receipt is due, which decides the AAB fields. Office, medics, patients and
 * articles must be in place before, since they are looked up here and not created.
 */
#include "server/generator/Generator.h"

#include "model/Model.h"
#include "utils/Pricing.h"

using WendrixUtils::roundDecimalValue;

namespace {

struct Line
{
    Article article;
    double quantity = 1;
    // When set, quantity counts single units at the article's partialQuantityPrice instead of
    // whole ones at salesPrice1: {Painkiller, 15, true} costs 15 times the partial price.
    bool singleUnits = false;
};

/// Every case comes to four positions: with a "V" line, the fourth is the VSum line.
struct Case
{
    const char *species;
    const char *title;
    QList<Line> lines;
};

// Built once, on the first call, and kept for the whole run, so references to its cases stay
// valid.
const QList<Case> &cases()
{
    // clang-format off
    static const QList<Case> all{
        {"Rind", "Mastitis", {{Travel, 6}, {Examination}, {UdderTubes}, {Advice}}},
        {"Rind", "Milchfieber", {{Examination}, {Infusion}, {Calcium, 2}}},
        {"Rind", "Klauenbehandlung", {{Travel, 8}, {HoofCare, 2}, {Bandage, 2}, {Advice}}},
        {"Rind", "Geburtshilfe", {{Travel, 4}, {Calving}, {Painkiller, 15, true}}},
        {"Rind", "Trächtigkeitskontrolle", {{Travel, 5}, {HerdExamination}, {PregnancyCheck, 6}, {Syringes}}},
        {"Rind", "Kälberdurchfall", {{Travel, 7}, {Examination}, {Electrolytes}, {Laboratory}}},
        {"Schwein", "Atemwegsinfekt", {{HerdExamination}, {Injection, 8}, {Antibiotic, 40, true}}},
        {"Schwein", "Bestandskontrolle", {{Travel, 9}, {HerdExamination}, {BloodSample, 5}, {Laboratory}}},
        {"Schaf", "Lahmheit", {{Examination}, {HoofCare}, {Antibiotic, 5, true}}},
        {"Pferd", "Impfung", {{Travel, 6}, {Vaccination}, {HorseVaccine}}},
        {"Pferd", "Zahnkontrolle", {{DentalCare}, {Sedative, 1, true}, {WormPaste}}},
        {"Hund", "Jahresimpfung", {{Examination}, {Vaccination}, {PetVaccine}}},
        {"Hund", "Ohrenentzündung", {{Examination}, {EarDrops}, {WormTablets, 2, true}, {Advice}}},
        {"Katze", "Bisswunde", {{Examination}, {WoundCare}, {Bandage}, {Advice}}},
        {"Katze", "Jahresimpfung", {{Examination}, {Vaccination}, {PetVaccine}}},
    };
    // clang-format on
    return all;
}

// Draws until a case fits, which keeps the choice even among the cases of one species. It returns
// only if the species has at least one case in cases(), so a new species for patients needs a case
// there first. The comparison reads the case's species as Latin-1, so those names have to stay
// plain ASCII.
const Case &pickCase(Generator &generator, const QString &species)
{
    for (;;) {
        if (const Case &candidate = generator.pick(cases()); species == QLatin1StringView(candidate.species))
            return candidate;
    }
}

// Adds a position with its keys and dates, all dates being the treatment's. positionId counts on
// through all treatments, while lineNo is the caller's and starts over with each treatment.
TreatmentPositionVO &appendPosition(Generator &generator, const TreatmentVO &treatment, int lineNo)
{
    TreatmentPositionVO &position = generator.append(generator.practice.treatmentPositions);
    position.positionId = double(generator.practice.treatmentPositions.size());
    position.treatmentId = treatment.treatmentId;
    position.lineNo = lineNo;
    position.posGUID = generator.uid();
    position.examinationDate = position.entryDate = position.lastChanged = treatment.treatmentDate;
    return position;
}

// Copies the article's data into the position, so that the position carries its own price, tax and
// waiting times. The price covers the whole quantity, not one unit, and is rounded only after the
// multiplication.
void fill(TreatmentPositionVO &position, const MedicineVO &article, const Line &line)
{
    position.name = article.name;
    position.description = article.description;
    position.type = article.type;
    position.quantity = line.quantity;
    position.individualBatch = line.singleUnits ? QString(Constants::SINGLE_AMOUNT) : QString();
    position.basePrice = roundDecimalValue(
        line.quantity * (line.singleUnits ? article.partialQuantityPrice : article.salesPrice1));
    position.tax = article.tax;
    position.charge = article.charge;
    position.unitQuantity = article.quantity;
    position.unit = article.unit;
    position.idleTimeMeat = article.idleTimeMeat;
    position.idleTimeMilk = article.idleTimeMilk;
    position.applicationDose = article.applicationDose;
    position.applicationTerm = article.applicationTerm;
    position.applicationType = article.applicationType;
    position.aabObligation = article.aabObligation;
}

/// True when one of the lines needs an AAB receipt.
bool addPositions(Generator &generator, const TreatmentVO &treatment, const Case &what)
{
    bool needsReceipt = false;
    double vSum = 0;
    int lineNo = 0;
    for (const Line &line : what.lines) {
        TreatmentPositionVO &position = appendPosition(generator, treatment, lineNo += 10);
        fill(position, generator.article(line.article), line);
        needsReceipt |= position.aabObligation;
        // Sums gross amounts: a "V" line of 10.00 with 1.90 VAT adds 11.90.
        if (position.type == Constants::TYPE_V)
            vSum += position.basePrice + WendrixUtils::lineAmounts(position.basePrice, position).vat;
    }
    // Without a "V" line the sum stays 0 and no extra position is added.
    if (vSum > 0) {
        TreatmentPositionVO &sum = appendPosition(generator, treatment, Model::CONST_VSUM_LINE_NO);
        sum.description = Model::CONST_VSUM_TITLE;
        sum.type = Constants::TYPE_K;
        sum.quantity = sum.factor = 0;
        sum.basePrice = roundDecimalValue(vSum);
        sum.tax = generator.practice.office->taxOther;
    }
    return needsReceipt;
}

} // namespace

void Generator::addTreatments()
{
    int receipts = 0;
    for (int index = 0; index < counts.treatments; ++index) {
        // Starts over when the patients run out: with 50 patients, treatment 50 goes to patient 0
        // again.
        const PatientVO &patient = *practice.patients[index % counts.patients];
        const MedicVO &medic = *practice.medics[random.bounded(3)];
        const Case &what = pickCase(*this, patient.species);
        // Each customer's first treatment is a recent, open one; the others are spread over a year.
        const bool recent = index < counts.customers;
        // The upper bound is exclusive: recent treatments are 2 to 19 days old, the others 20 to
        // 364.
        const int daysAgo = recent ? random.bounded(2, 20) : random.bounded(20, 365);

        TreatmentVO &treatment = append(practice.treatments);
        treatment.treatmentId = index + 1;
        treatment.medicId = medic.medicId;
        treatment.creator = medic.user;
        treatment.medicCode = medic.code;
        treatment.customerId = patient.customerId;
        treatment.companyId = patient.foodProvider ? patient.customerId : NO_KEY;
        treatment.patientId = patient.patientId;
        treatment.patient = patient.name;
        treatment.animalSpecies = patient.species;
        treatment.treatmentType = what.title;
        // Has to be set before addPositions runs, which copies it into the positions.
        treatment.treatmentDate = at(-daysAgo, random.bounded(7, 18), random.bounded(4) * 15);
        treatment.entryDate = treatment.lastChanged = treatment.treatmentDate;

        // addPositions has to stand first: it appends the positions, and behind a false
        // foodProvider it would not be called at all.
        if (addPositions(*this, treatment, what) && patient.foodProvider) {
            treatment.aabMail = true;
            treatment.aabIdentity = patient.name;
            treatment.aabAnimalQuantity = "1 " + patient.species;
            treatment.aabDiagnosis = what.title;
            // Recent treatments are marked for a receipt but get no number yet. The number range
            // carries the year of the treatment, not the current one: 40 days before 15 January
            // gives the previous year.
            if (!recent) {
                treatment.aabNo = ++receipts;
                treatment.aabNoRange = "PRAX" + QString::number(today.addDays(-daysAgo).year());
            }
        }
        // Settled 30 days after the treatment: one from 100 days ago gets the date of 70 days ago.
        // Those up to 90 days old keep no settlement date.
        if (daysAgo > 90)
            treatment.settlementDate = treatment.lastChanged = at(30 - daysAgo);
    }
}

/*
 * Builds the price list with its batches and waiting times, and then the packages that refer to
 * it. addArticles() walks the table of entries, repeating it when more articles are wanted, and
 * copies each entry into a record through describe(). Helpers then add what only some articles
 * have, reading the fields that describe() has set, so it must run first. The keys are positions
 * in the list counted from 1, and the enum Article and Generator::article() rely on that.
 */
#include "server/generator/Generator.h"

using WendrixUtils::roundDecimalValue;

namespace {

// The table fills these fields by position, so a new field belongs at the end or every row shifts.
// A row may stop early: -1 then stands for no waiting time, which differs from 0, a stated time of
// no days.
struct Entry
{
    const char *type;
    const char *name;
    const char *description;
    double price;
    double packQuantity = 1;
    const char *unit = "";
    const char *species = "";
    int meatDays = -1;
    int milkDays = -1;
    const char *indication = "";
    const char *dose = "";
    const char *route = "";
};

// In the order of the enum Article. The medical values are made up and guide no treatment.
// clang-format off
constexpr Entry entries[] = {
    {"L", "Untersuchung", "Allgemeinbefund mit Beratung", 23.62},
    {"L", "Bestandsbesuch", "Untersuchung und Beratung im Bestand", 38.16},
    {"L", "Injektion", "Spritze unter die Haut oder in den Muskel", 5.75},
    {"L", "Infusion", "Tropf in die Vene", 42},
    {"L", "Trächtigkeit", "Ultraschall der Gebärmutter", 18.4},
    {"L", "Geburtshilfe", "Auszug beim Großtier", 96.5},
    {"L", "Klauenpflege", "Korrekturschnitt je Gliedmaße", 27.8},
    {"L", "Impfung", "Immunisierung mit Eintrag in den Pass", 11.5},
    {"L", "Blutprobe", "Entnahme aus der Vene", 10.26},
    {"L", "Zahnpflege", "Gebisskontrolle und Korrektur", 74.9},
    {"L", "Wundversorgung", "Reinigen und Abdecken", 24.3},
    {"G", "Wegegeld", "Anfahrt je Doppelkilometer", 3.5, 1, "km"},
    {"V", "Demicillin 300", "Antibiotikum zur Injektion", 28.9, 100, "ml", "", 10, 4, "Atemwegsinfekt", "1 ml je 20 kg", "i.m."},
    {"V", "Dolofrei 20", "Schmerzmittel zur Injektion", 46.5, 100, "ml", "", 15, 5, "Entzündung", "2,5 ml je 100 kg", "s.c."},
    {"V", "Calcivital 38", "Kalziumlösung zur Infusion", 12.8, 500, "ml", "Rind", 0, 0, "Milchfieber", "500 ml", "i.v."},
    {"V", "Pfotenvak Kombi", "Kombinationsimpfstoff für Kleintiere", 21.4, 1, "Dosis"},
    {"V", "Hufvak Duo", "Kombinationsimpfstoff für Pferde", 32.6, 1, "Dosis", "Pferd"},
    {"V", "Sedaruh 10", "Beruhigungsmittel zur Injektion", 58, 10, "ml"},
    {"A", "Euterfit forte", "Euterinjektoren", 39.6, 12, "Stück", "Rind", 7, 5, "Mastitis", "1 Injektor je Viertel", "intramammär"},
    {"A", "Kälberlyt", "Elektrolytpulver für die Tränke", 34.2, 24, "Beutel", "Rind", 0, -1, "Durchfall", "2 Beutel täglich", "oral"},
    {"A", "Wurmweg Tabletten", "Entwurmung für Hund und Katze", 31.5, 6, "Tabl."},
    {"A", "Wurmweg Paste", "Entwurmung für Pferde", 17.9, 1, "Spritze", "Pferd", 30, -1, "Wurmbefall", "nach Gewicht", "oral"},
    {"A", "Ohrklar", "Ohrentropfen", 16.7, 15, "ml"},
    {"K", "Verband", "Polster- und Haftbinde", 6.4, 1, "Stück"},
    {"K", "Einmalmaterial", "Spritzen, Kanülen und Handschuhe", 2.9, 1, "Satz"},
    {"S", "Fremdlabor", "Auslagen für das Labor", 29},
    {"T", "Hinweis", "Kontrolle in drei Tagen", 0},
};
// clang-format on

void describe(MedicineVO &article, const Entry &entry)
{
    article.type = entry.type;
    article.name = entry.name;
    article.description = entry.description;
    article.basePrice = article.salesPrice1 = entry.price;
    article.tax = 19;
    article.quantity = entry.packQuantity;
    article.unit = entry.unit;
    article.species = article.animalType = entry.species;
    article.idleTimeMeat = entry.meatDays;
    article.idleTimeMilk = entry.milkDays;
    article.indication = entry.indication;
    article.applicationDose = entry.dose;
    article.applicationType = entry.route;
    // A stated waiting time of 0 days counts too: Calcivital 38 has the obligation, while Sedaruh
    // 10 with its default of -1 has not.
    article.aabObligation = entry.meatDays >= 0;
    if (article.aabObligation)
        article.applicationTerm = "3 Tage";
}

void addTiers(MedicineVO &article)
{
    // For Euterfit forte at 39.60 the price is 37.62 from the second tier and 35.64 from the
    // third. A single tube out of the pack of 12 costs 39.60 / 12 * 1.5 = 4.95, half as much again
    // as its share of the pack.
    article.salesQuantity2 = 5;
    article.salesPrice2 = roundDecimalValue(article.salesPrice1 * 0.95);
    article.salesQuantity3 = 10;
    article.salesPrice3 = roundDecimalValue(article.salesPrice1 * 0.9);
    if (article.quantity > 1)
        article.partialQuantityPrice = roundDecimalValue(article.salesPrice1 / article.quantity * 1.5);
}

void addBatches(Generator &generator, MedicineVO &article)
{
    // The older batch comes first, so that article.charge ends up naming the younger one. Both are
    // still good today: they expire in 500 and in 660 days.
    for (const int daysAgo : {200, 40}) {
        ChargeVO &batch = generator.append(generator.practice.chargeHistory);
        batch.chargeId = double(generator.practice.chargeHistory.size());
        batch.medicineId = article.medicineId;
        batch.identifier = article.charge = u'C' + generator.digits(5);
        batch.purchasePrice = roundDecimalValue(article.salesPrice1 * 0.6);
        batch.quantity = 20;
        batch.deliveryDate = generator.at(-daysAgo);
        batch.expirationDate = generator.at(700 - daysAgo);
    }
}

void addWaitingTimes(Generator &generator, MedicineVO &article)
{
    article.qsApplicationId = article.qsAmountUnitId = 1;
    article.qsApplicationDuration = 3;
    for (const QString species : {"Rind", "Schwein", "Schaf"}) {
        WaitingTimeVO &time = generator.append(generator.practice.waitingTimes);
        time.timeId = double(generator.practice.waitingTimes.size());
        time.identifier = article.name;
        time.description = article.description;
        time.species = species;
        time.indication = article.indication;
        time.dosage = article.applicationDose;
        time.duration = article.applicationTerm;
        time.application = article.applicationType;
        // Cattle keep the article's own days and the others get three fewer, so the antibiotic has
        // 10 for cattle and 7 for pigs and sheep. An article with fewer than three days would come
        // out negative here.
        time.waitingTimeMeat = int(article.idleTimeMeat) - (species == "Rind" ? 0 : 3);
        // Pigs give no milk for sale, so they get the value for no waiting time.
        time.waitingTimeMilk = species == "Schwein" ? -1 : int(article.idleTimeMilk);
        time.qsApplicationId = article.qsApplicationId;
        time.qsApplicationDuration = article.qsApplicationDuration;
        time.qsAmountUnitId = article.qsAmountUnitId;
    }
}

// One article of a package. The defaults let a line name the article alone; the price is given
// only where it departs from the price list, as 35 for an infusion that is listed at 42.
struct PackageLine
{
    Article article;
    double quantity = 1;
    bool singleUnits = false;
    double specialPrice = -9999;
};

void addPackage(Generator &generator, const char *name, std::initializer_list<PackageLine> lines)
{
    ScaleVO &package = generator.append(generator.practice.scales);
    package.name = name;
    for (const PackageLine &each : lines) {
        ScalePositionVO &line = generator.append(package.positions);
        // The enum's value is the article's key itself, so no lookup by name is needed.
        line.medicineId = each.article;
        // Single units add an E to the article's type: the painkiller's V becomes VE and the udder
        // tubes' A becomes AE.
        line.type = generator.article(each.article).type + (each.singleUnits ? "E" : "");
        line.quantity = each.quantity;
        line.specialPrice = each.specialPrice;
    }
}

} // namespace

void Generator::addArticles()
{
    const int known = int(std::size(entries));
    // The table is entered in full even when counts.articles is 0, as in the demo, because
    // packages use its keys.
    for (int index = 0; index < std::max(known, counts.articles); ++index) {
        MedicineVO &article = append(practice.medicine);
        article.medicineId = index + 1;
        // With 27 entries, index 27 starts the table again and becomes "Untersuchung 2" under the
        // key 28.
        describe(article, entries[index % known]);
        if (index >= known)
            article.name += u' ' + QString::number(index / known + 1);
        // Taken after the number is added, so that repeated articles differ in the search as well.
        article.searchName = article.name.toUpper();

        // The entry's place in the enum Article, whichever repetition this is. The second
        // antibiotic has index 39 and key 40, but 39 % 27 + 1 gives 13 again, so it is treated as
        // the first one was.
        const int kind = index % known + 1;
        article.foodProviderProhibited = kind == PetVaccine || kind == WormTablets || kind == EarDrops;
        if (kind == UdderTubes)
            article.description2 = "Milch behandelter Kühe nicht abliefern";
        if (kind == Electrolytes)
            article.tax = 7;
        if (article.type == "A" || article.type == "V") {
            addTiers(article);
            addBatches(*this, article);
        }
        if (kind == Antibiotic || kind == Painkiller)
            addWaitingTimes(*this, article);
    }

    // The packages come after the loop, since addPackage() looks up the type of each article in
    // the finished list.
    addPackage(*this, "Impfung Kleintier", {{Examination}, {Vaccination}, {PetVaccine}});
    addPackage(*this, "Impfung Pferd", {{Examination}, {Vaccination}, {HorseVaccine}});
    addPackage(*this, "Mastitis",
               {{Examination}, {Injection}, {Painkiller, 15, true}, {UdderTubes, 3, true}});
    addPackage(*this, "Milchfieber", {{Examination}, {Infusion, 1, false, 35}, {Calcium}, {Syringes}});
}

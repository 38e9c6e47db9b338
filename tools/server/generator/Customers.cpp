/*
 * Creates the customers and then their animals. Customers alternate between farms and private
 * owners, and an empty customerIsPrivat is the one mark of a farm, which later steps read through
 * isFarm(). addPatients() needs the finished customers: the first animals go round all of them,
 * and the rest go to farms. Much follows from the index rather than from chance, so that the
 * special cases turn up at fixed places in a list of any size.
 */
#include "server/generator/Generator.h"

using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr const char *surnames[] = {
    "Achleitner", "Bergmoser", "Brinkhoff", "Dallmeier", "Eberhardt", "Eschenbach", "Fuchsberger", "Gerstner",
    "Grünwald", "Haberland", "Hinterseer", "Holzapfel", "Imhof", "Jägersberg", "Kaltenbrunner", "Kirschner",
    "Lechleitner", "Lindemann", "Mühlbauer", "Moosbrugger", "Neuhäuser", "Oberhofer", "Ortlieb", "Pfaffinger",
    "Quandel", "Rehbein", "Rosenthal", "Sandmeier", "Schönfeld", "Steinbichler", "Talhammer", "Überacker",
    "Vogelsang", "Waldschmidt", "Weidinger", "Wiesenthal", "Yildiz", "Zehetner", "Aumüller", "Birkner",
    "Dornbusch", "Falkenrath", "Gottwald", "Heidenreich", "Kornfeld", "Löwenstein", "Marquardt", "Nussbaum",
};
constexpr const char *womensNames[] = {"Anja", "Birgit", "Claudia", "Franziska", "Katrin", "Lena", "Monika", "Sabine"};
constexpr const char *mensNames[] = {"Andreas", "Bernd", "Florian", "Georg", "Josef", "Lukas", "Martin", "Stefan"};
constexpr const char *farmKinds[] = {"Hof %1", "Milchhof %1", "%1 GbR", "Biohof %1"};
constexpr const char *streets[] = {
    "Dorfstraße", "Am Mühlbach", "Lindenweg", "Kirchgasse", "Im Wiesengrund", "Hauptstraße", "Birkenallee", "Zum Anger",
};
constexpr std::pair<const char *, const char *> towns[] = {
    {"87611", "Lindenbach"}, {"87613", "Oberweiden"}, {"87617", "Tannrieden"}, {"87621", "Moosheim"}, {"87623", "Auenried"},
};
constexpr const char *farmMemos[] = {
    "Zufahrt über den Feldweg hinter der Kapelle.\nBitte nicht während der Melkzeit (6 bis 8 Uhr) kommen.",
    "Hofhund läuft frei. Stiefel und Overall liegen in der Milchkammer bereit.",
};

// A kind of animal with names that suit it. addPatients() takes the names of farm animals in this
// order and those of pets at random.
struct Breed
{
    const char *species;
    const char *race;
    const char *colour;
    std::array<const char *, 6> names;
};

constexpr Breed farmBreeds[] = {
    {"Rind", "Fleckvieh", "rotbunt", {"Alma", "Berta", "Enzian", "Flora", "Gretl", "Heidi"}},
    {"Rind", "Braunvieh", "braun", {"Liesl", "Meise", "Nelke", "Resi", "Rosi", "Zenzi"}},
    {"Rind", "Holstein", "schwarzbunt", {"Arnika", "Bella", "Distel", "Elsa", "Hummel", "Wolke"}},
    {"Schwein", "Landrasse", "rosa", {"Mastgruppe 1", "Mastgruppe 2", "Sau 14", "Sau 27", "Ferkel Bucht 3", "Jungsauen"}},
    {"Schaf", "Bergschaf", "weiß", {"Flocke", "Lotte", "Molly", "Paula", "Lämmer", "Mutterschafe"}},
};
constexpr Breed petBreeds[] = {
    {"Hund", "Labrador", "blond", {"Balu", "Emma", "Finja", "Luna", "Nala", "Sam"}},
    {"Hund", "Dackel", "rot", {"Bruno", "Frieda", "Lumpi", "Moritz", "Waldi", "Wastl"}},
    {"Katze", "Europäisch Kurzhaar", "getigert", {"Felix", "Minka", "Mogli", "Mimi", "Simba", "Tiger"}},
    {"Pferd", "Haflinger", "Fuchs", {"Amira", "Fanny", "Nordwind", "Ronja", "Sterntaler", "Winni"}},
};
// clang-format on

void nameFarm(Generator &generator, CustomerVO &customer, const QString &surname)
{
    // customerIsPrivat is left empty here, and that makes the customer a farm for isFarm().
    customer.salutation = "Firma";
    customer.name = QString(generator.pick(farmKinds)).arg(surname);
    customer.customerGroup = "Landwirtschaft";
    if (generator.oneIn(3))
        customer.memo = generator.pick(farmMemos);
    if (generator.oneIn(5)) {
        customer.discount = 5;
        customer.discountTypes = "A";
    }

    // Each farm has one holding, which shares the customer's key. Its name needs the city, so the
    // address must be set before.
    CompanyVO &holding = generator.append(generator.practice.companies);
    holding.companyId = holding.customerId = customer.customerId;
    holding.name = "Stall " + customer.city;
    holding.identifier = generator.digits(6);
    holding.vvvoNumber = "27609" + generator.digits(10);
}

void nameOwner(Generator &generator, CustomerVO &customer, const QString &surname)
{
    const bool woman = generator.oneIn(2);
    customer.salutation = woman ? "Frau" : "Herr";
    customer.name = surname + ", " + generator.pick(woman ? womensNames : mensNames);
    customer.customerGroup = "Kleintiere und Pferde";
    // Any text here makes isFarm() false.
    customer.customerIsPrivat = "P";
}

void moveAbroad(Generator &generator, CustomerVO &customer)
{
    // Reads the mark that nameFarm() and nameOwner() leave, so it must come after them. Only a
    // farm counts as a business abroad and gets a VAT number.
    const bool farm = Generator::isFarm(customer);
    customer.countryId = farm ? 2 : 3;
    customer.postCode = farm ? "6871" : "9414";
    customer.city = farm ? "Hochalpe" : "Seeblick";
    customer.entrepreneurAbroad = farm;
    if (farm)
        customer.vatNumber = "ATU" + generator.digits(8);
}

} // namespace

void Generator::addCustomers()
{
    for (int index = 0; index < counts.customers; ++index) {
        CustomerVO &customer = append(practice.customers);
        customer.customerId = index + 1;
        customer.countryId = 1;
        customer.street = u"%1 %2"_s.arg(pick(streets)).arg(random.bounded(1, 40));
        // One draw for both, so that the post code belongs to the town.
        std::tie(customer.postCode, customer.city) = pick(towns);
        // Numbers that are set aside for films and ring nowhere.
        customer.phone1 = "089 99998" + digits(3);
        if (!oneIn(3))
            customer.mobile = "0171 39200" + digits(2);

        // There are 48 surnames, an even number, so a surname that comes round again meets the
        // same kind of customer: "Achleitner" is a farm at index 0 and at index 48.
        const QString surname = surnames[index % std::size(surnames)];
        index % 2 == 0 ? nameFarm(*this, customer, surname) : nameOwner(*this, customer, surname);
        customer.searchName = surname + u' ' + customer.city;
        customer.customerIdentifier = WendrixUtils::generateIdentifier(customer.searchName, uid(), 8);
        customer.email = u"kunde%1@post.example"_s.arg(index + 1);
        // Hits index 16, a farm, and then 33, a private owner, so the demo's 48 customers hold one
        // of each.
        if (index % 17 == 16)
            moveAbroad(*this, customer);
        // The indexes 4, 15, 26 and so on owe between 40.00 and 599.99.
        if (index % 11 == 4) {
            customer.dunningLevel = 1;
            customer.dunningAmount = random.bounded(4000, 60000) / 100.0;
        }
    }
}

void Generator::addPatients()
{
    for (int index = 0; index < counts.patients; ++index) {
        // Every customer has an animal; the rest stand on the farms.
        const int round = index / counts.customers;
        // Farms have the even indexes, and doubling the index reaches only those as long as the
        // number of customers is even. With 48 customers, patient 48 goes to customer 0, patient
        // 49 to customer 2, and patient 72 starts at customer 0 again. There must be at least one
        // customer, or the division fails.
        const CustomerVO &owner = *practice.customers[(round == 0 ? index : index * 2) % counts.customers];
        // Farms have the keys 1, 3, 5 and so on, and halving them gives 0, 1, 2. The breed thus
        // depends on the farm alone, and all its animals are of one breed.
        const Breed &breed =
            isFarm(owner) ? farmBreeds[int(owner.customerId) / 2 % std::size(farmBreeds)] : pick(petBreeds);

        PatientVO &patient = append(practice.patients);
        patient.patientId = index + 1;
        patient.customerId = owner.customerId;
        patient.customerAddress = owner.getAdress();
        // Each pass over the farms takes the next name. With 48 customers, patient 48 gets 96 / 48
        // - 1 = 1 and patient 72 gets 2, so a farm repeats a name only after all six are used.
        patient.name = breed.names[(round == 0 ? 0 : index * 2 / counts.customers - 1) % breed.names.size()];
        if (!isFarm(owner))
            patient.name = pick(breed.names);
        patient.identifier = WendrixUtils::generateIdentifier(patient.name.toUpper(), uid(), 16);
        patient.species = breed.species;
        patient.race = breed.race;
        patient.color = breed.colour;
        patient.foodProvider = isFarm(owner);
        patient.gender = isFarm(owner) || oneIn(2) ? "weiblich" : "männlich";
        // At least 420 days old, and so born before the records' entry date, which lies 400 days
        // back.
        patient.birthDate = at(-random.bounded(420, 3000));
        if (isFarm(owner))
            patient.lifeId = "DE 09 " + digits(8);
        else
            patient.chipCode = "276" + digits(12);
        if (oneIn(9))
            patient.memo = "Unruhig bei der Untersuchung, bitte zu zweit behandeln.";
    }
}

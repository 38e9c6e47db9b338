/*
 * Fills a treatment position from an article, from a waiting time entry, or with defaults for
 * manual entry. The current treatment, patient, customer and practice come from the Model
 * singleton, while the results go into the position and the request passed in. takeArticle()
 * builds on copyArticle() and adds prices, tax, discount and texts. takeWaitingTime() has to run
 * after it, because it keeps the article's value wherever the entry's text is blank or its number
 * is -1.
 */
#include "views/treatment/picker/ArticlePosition.h"

#include "model/Model.h"
#include "utils/Pricing.h"

using namespace WendrixUtils;

namespace ArticlePosition {

namespace {

// Stores the trimmed text: " oral " becomes "oral", while a text of nothing but spaces leaves the
// field as it was.
void replaceUnlessBlank(RareText &field, const QString &text)
{
    if (const QString trimmed = text.trimmed(); !trimmed.isEmpty())
        field = trimmed;
}

// Here -1 stands for no value. A 0 is a real value and does replace the field.
void replaceUnlessNone(int &field, int value)
{
    if (value != -1)
        field = value;
}

// A template, since articles and waiting time entries carry the same four members. It copies
// without a test, so an empty value in the source also overwrites what the position had.
void takeQsData(TreatmentPositionVO &position, const auto &source)
{
    position.qsApplicationId = source.qsApplicationId;
    position.qsApplicationDuration = source.qsApplicationDuration;
    position.qsAmountUnitId = source.qsAmountUnitId;
    position.qsAmount = source.qsAmount;
}

double currentDiscount(const QString &type)
{
    // Without a current customer the discount is 0.
    const auto &customer = Model::getInstance()->currentCustomer();
    return customer ? getCustomerDiscount(*customer, type) : 0;
}

/// The editor shows an empty form for a new position without a treatment key.
void joinCurrentTreatment(TreatmentPositionVO &position)
{
    // Both keys must be unset: a stored position, or one already tied to a treatment, is never
    // moved to the current one.
    const auto &treatment = Model::getInstance()->currentTreatment();
    if (treatment && position.positionId == NO_KEY && position.treatmentId == NO_KEY)
        position.treatmentId = treatment->treatmentId;
}

} // namespace

Records<WaitingTimeVO> offeredWaitingTimes(const MedicineVO &article)
{
    const Model &model = *Model::getInstance();
    if (!model.currentTreatment() || article.name.isEmpty())
        return {};

    const QString treated = model.currentTreatment()->animalSpecies;
    const QString patient = model.currentPatient() ? model.currentPatient()->species : QString();
    Records<WaitingTimeVO> offered;
    for (const auto &entry : model.waitingTimes.view()) {
        // The two tests treat an entry without a species differently. If the treatment names
        // "Rind", such an entry is left out. If the treatment names none and the patient is a
        // "Rind", it is offered together with the entries for "Rind".
        const bool suitsTreatment = treated.isEmpty() || entry->species == treated;
        const bool suitsPatient = patient.isEmpty() || entry->species.isEmpty() || entry->species == patient;
        if (entry->identifier == article.name && suitsTreatment && suitsPatient)
            offered.push_back(entry);
    }
    return offered;
}

void copyArticle(TreatmentPositionVO &position, const MedicineVO &article, From from)
{
    position.name = article.name;
    position.factor = getFactor(article);
    position.unitQuantity = article.quantity;
    position.unit = article.unit;
    position.charge = article.charge;
    position.applicationType = article.applicationType;
    position.applicationDose = article.applicationDose;
    position.applicationTerm = article.applicationTerm;
    takeQsData(position, article);
    if (from == From::ServicePackage)
        position.qsAmount = getValidNumber(position.qsAmount);

    const auto &office = Model::getInstance()->office;
    // The practice's time goes in first, as the fallback. An article time of three spaces leaves
    // it in place for the picker, but replaces it for a service package, where only an empty text
    // counts as none.
    position.applicationTime = office ? office->aabTime : QString();
    if (from == From::Picker)
        replaceUnlessBlank(position.applicationTime, article.aabTime);
    else if (!article.aabTime.isEmpty())
        position.applicationTime = article.aabTime;
}

void takeArticle(SystemEvent::EditPosition &request, const MedicineVO &article, const QString &chosenType)
{
    TreatmentPositionVO &position = *request.position;
    copyArticle(position, article, From::Picker);
    position.individualBatch.clear();
    position.description = article.description;
    // Must be set before tax and discount, which are both worked out from the position's type. The
    // type button that is on outranks the article's own type.
    position.type = chosenType.isEmpty() ? article.type : chosenType;
    position.quantity = 1;
    position.basePrice = article.basePrice;
    position.tax = getTaxByCountry(position.type, article.tax, position.examinationDate);
    position.idleTimeMeat = article.idleTimeMeat;
    position.idleTimeMilk = article.idleTimeMilk;
    position.waitingTimeInfo = article.waitingTimeInfo;

    // A discount of 0 counts as not set. A position that already carries 5 keeps it when another
    // article is picked; one with 0 gets the customer's discount for the new type.
    if (position.discount == 0)
        position.discount = currentDiscount(position.type);
    position.changed = true;
    joinCurrentTreatment(position);

    request.indication = article.indication;
    request.animalType = article.animalType;
    request.calculateNewPrice = true;
    request.qsIndicationId = article.qsIndicationId;
    request.description = article.description2;
}

void takeWaitingTime(SystemEvent::EditPosition &request, const WaitingTimeVO &entry)
{
    TreatmentPositionVO &position = *request.position;
    replaceUnlessBlank(position.applicationType, entry.application);
    replaceUnlessBlank(position.applicationDose, entry.dosage);
    replaceUnlessBlank(position.applicationTerm, entry.duration);
    replaceUnlessBlank(position.waitingTimeInfo, entry.waitingTimeInfo);
    replaceUnlessBlank(position.applicationTime, entry.aabTime);
    takeQsData(position, entry);
    // The two periods are taken over as they are, unlike the durations below, where -1 keeps the
    // earlier value.
    position.idleTimeMeat = entry.waitingTimeMeat;
    position.idleTimeMilk = entry.waitingTimeMilk;
    replaceUnlessNone(position.hitTreatmentDuration, entry.aabTreatmentDuration);
    replaceUnlessNone(position.hitOperateDuration, entry.aabOperateDuration);
    replaceUnlessNone(request.qsIndicationId, entry.qsIndicationId);
}

void prepareManual(TreatmentPositionVO &position, const QString &chosenType)
{
    if (position.positionId != NO_KEY)
        return;
    // With no article to supply a rate, the tax is derived from the position's own. Type comes
    // first because tax and discount depend on it, and unlike in takeArticle() the discount is
    // replaced even if one was set.
    joinCurrentTreatment(position);
    position.type = chosenType.isEmpty() ? QString(Constants::TYPE_A) : chosenType;
    position.tax = getTaxByCountry(position.type, position.tax, position.examinationDate);
    position.discount = currentDiscount(position.type);
}

} // namespace ArticlePosition

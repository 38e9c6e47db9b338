/*
 * Moves a position's values into the form's inputs and back, mostly by tables that pair an input
 * with a member of the position. load() and writeTo() walk the same tables, so one entry serves
 * both directions, while values with a rule of their own are handled one by one after the loops.
 * The constructor joins the user's changes in the inputs into the one signal edited(), and clear()
 * empties the form for the next opening.
 */
#include "views/treatment/position/PositionFields.h"

#include "model/Model.h"
#include "utils/Items.h"
#include "utils/Pricing.h"
#include "views/controls/PlainTextFields.h"

using namespace WendrixUtils;

namespace {

using Position = TreatmentPositionVO;

// The inputs are constant pointers, hence the const inside the member pointer's type. Value is the
// type of the position's member, which separates the double tables from the int one.
template <class Value>
struct Mapping
{
    FieldText *const PositionFields::*field;
    Value Position::*member;
};

constexpr PlainTextField<PositionFields, Position> texts[] = {
    {&PositionFields::name, &Position::name},
    {&PositionFields::description, &Position::description},
    {&PositionFields::waitingTimeInfo, &Position::waitingTimeInfo},
    {&PositionFields::thvInfo, &Position::thvInfo},
    {&PositionFields::applicationType, &Position::applicationType},
    {&PositionFields::applicationDose, &Position::applicationDose},
    {&PositionFields::applicationTerm, &Position::applicationTerm},
    {&PositionFields::applicationTime, &Position::applicationTime},
};

// These are shown as decimal numbers, and a text that is no number is written back as NaN, not as
// 0.
constexpr Mapping<double> amounts[] = {
    {&PositionFields::quantity, &Position::quantity},
    {&PositionFields::price, &Position::basePrice},
    {&PositionFields::tax, &Position::tax},
    {&PositionFields::discount, &Position::discount},
};

// 0 is a value of its own here and is shown; only a negative number leaves the input empty.
constexpr Mapping<double> waitingTimes[] = {
    {&PositionFields::idleTimeMeat, &Position::idleTimeMeat},
    {&PositionFields::idleTimeMilk, &Position::idleTimeMilk},
};

// Unlike the waiting times, a duration of 0 is shown as an empty input.
constexpr Mapping<int> durations[] = {
    {&PositionFields::qsApplicationDuration, &Position::qsApplicationDuration},
    {&PositionFields::hitOperateDuration, &Position::hitOperateDuration},
    {&PositionFields::hitTreatmentDuration, &Position::hitTreatmentDuration},
};

} // namespace

PositionFields::PositionFields()
{
    Model &model = *Model::getInstance();
    qsApplication->setList(model.qsApplications);
    qsAmountUnit->setList(model.qsAmountUnits);
    // Connected before the loops below, since Qt calls slots in the order of their connection:
    // thvInfo has its new text by the time edited() goes out. The other way round, a read-only
    // editor would first restore its inputs and then have thvInfo overwritten.
    connect(thvPreset, &ChoiceModel::chosen, this, [this] { thvInfo->setText(thvPreset->text()); });

    // Finds the inputs through their parent, so a new one that is created with this object as its
    // parent is connected without being named here.
    for (const FieldText *field : findChildren<FieldText *>())
        connect(field, &FieldText::edited, this, &PositionFields::edited);
    for (const ChoiceModel *choice : findChildren<ChoiceModel *>())
        connect(choice, &ChoiceModel::chosen, this, &PositionFields::edited);
    connect(examinationDate, &FieldDate::turned, this, &PositionFields::edited);
}

void PositionFields::clear()
{
    charge->setSelectedItem(nullptr);
    thvPreset->setSelectedItem(nullptr);
    qsApplication->setSelectedItem(nullptr);
    qsAmountUnit->setSelectedItem(nullptr);
    for (FieldText *field : findChildren<FieldText *>())
        field->setText({});
    // The date input gets the present day of the model's clock instead of being emptied.
    examinationDate->proposeDate(Model::getInstance()->clock().now());
}

void PositionFields::load(const Position &position)
{
    fillPlainTextFields(*this, texts, position);
    for (const auto &[field, member] : amounts)
        (this->*field)->setText(formatDecimalNumber(position.*member));
    for (const auto &[field, member] : waitingTimes)
        (this->*field)->setText(position.*member >= 0 ? getNumberString(position.*member) : QString());
    for (const auto &[field, member] : durations)
        (this->*field)->setText(position.*member > 0 ? QString::number(position.*member) : QString());

    lineNo->setText(QString::number(position.lineNo));
    // Only the first letter reaches the form, so writeTo() stores a longer type shortened to it
    // even if the user changed nothing.
    type->setText(position.type.left(1));
    // A stored factor of 0 or less means none and is shown as 100, which writeTo() then stores.
    factor->setText(QString::number(position.factor > 0 ? position.factor : 100));
    charge->setText(position.charge);
    // Three decimals here, unlike the amounts above; 0 or less leaves the input empty.
    qsAmount->setText(position.qsAmount > 0 ? formatDecimalNumber(position.qsAmount, 3) : QString());

    const Model &model = *Model::getInstance();
    qsApplication->setSelectedItem(getCollectionItem(model.qsApplications, position.qsApplicationId));
    qsAmountUnit->setSelectedItem(getCollectionItem(model.qsAmountUnits, position.qsAmountUnitId));
}

void PositionFields::writeTo(Position &position) const
{
    readPlainTextFields(*this, texts, position);
    for (const auto &[field, member] : amounts)
        position.*member = amount(this->*field);
    for (const auto &[field, member] : waitingTimes)
        position.*member = getWaitingTimeValue((this->*field)->text());
    for (const auto &[field, member] : durations)
        position.*member = convertStringToInt((this->*field)->text());

    position.lineNo = convertStringToInt(lineNo->text());
    position.type = typeText();
    position.factor = toInt32(factorValue());
    position.charge = charge->text();
    position.qsAmount = amount(qsAmount);

    // Without a selection the stored key stays: it may be one that the drop-down does not list.
    if (const auto &application = qsApplication->selectedItem())
        position.qsApplicationId = application->applicationId;
    if (const auto &unit = qsAmountUnit->selectedItem())
        position.qsAmountUnitId = unit->unitId;
}

// Rounds to whole percent, so 87.6 counts as 88 in the price as well as in the stored factor.
double PositionFields::factorValue() const
{
    return roundDecimalValue(convertStringToNumber(factor->text()), 0);
}

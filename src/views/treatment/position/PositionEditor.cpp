/*
 * Keeps one position's form consistent while it is edited: leaving an input recomputes the amounts
 * that depend on it, and a new type decides again which rows are offered. open() fills the inputs
 * from a copy, looks up the article and offers its batches. From then on the net comes from the
 * article or, without one, from the values the line was opened with. The flags, m_currentMedicine
 * and m_base are shared by these steps, so close() resets them before the next opening is filled.
 */
#include "views/treatment/position/PositionEditor.h"

#include "model/Model.h"
#include "utils/Pricing.h"
#include "utils/TreatmentLines.h"

using namespace Qt::StringLiterals;
using namespace Constants;
using namespace WendrixUtils;

namespace {

bool isSoldInPacks(const QString &type)
{
    return type.startsWith(TYPE_A) || type.startsWith(TYPE_K) || type.startsWith(TYPE_V);
}

// A text that is no number stays as typed.
void rewriteWithTwoDecimals(FieldText *field)
{
    if (const double amount = PositionFields::amount(field); !std::isnan(amount))
        field->setText(formatDecimalNumber(amount));
}

} // namespace

PositionEditor::PositionEditor()
{
    whenLeft(quantity, &PositionEditor::calculatePrice);
    whenLeft(factor, &PositionEditor::calculatePrice);
    whenLeft(price, &PositionEditor::calculateGrossPrice);
    whenLeft(tax, &PositionEditor::calculateGrossPrice);
    whenLeft(grossPrice, &PositionEditor::calculateNetPrice);
    connect(type, &FieldText::edited, this, &PositionEditor::checkPositionType);
    connect(this, &PositionFields::edited, this, [this] {
        if (!m_editable)
            takeBackInput();
    });
}

void PositionEditor::open(const SystemEvent::EditPosition &request, bool editable)
{
    // The copy gives each opening a pointer of its own, by which TreatmentPositionDialog
    // recognises answers that belong to an earlier one.
    const auto position = deepCopy(request.position);
    close();
    if (!position)
        return;
    m_position = position;
    prefillPosition(request);
    // load() leaves out the gross amount, and a stored line may skip calculatePrice(), so it is
    // derived here.
    calculateGrossPrice();
    if (!m_currentMedicine)
        m_currentMedicine = getMedicineByName(position->name, position->type);
    offerBatches();
    m_editable = editable;
    checkPositionType();
}

void PositionEditor::close()
{
    m_position.reset();
    m_currentMedicine.reset();
    m_base = {};
    m_editable = m_singleQuantity = m_offersSingleQuantity = m_offersDate = false;
    clear();
    emit stateChanged();
}

void PositionEditor::writeResult(TreatmentPositionVO &position)
{
    writeTo(position);
    position.changed = true;

    // writeTo() has just put the form's name and type on the position, so the lookup goes by what
    // was entered.
    if (!m_currentMedicine)
        m_currentMedicine = getMedicineByName(position.name, position.type);
    if (m_currentMedicine)
        position.aabObligation = m_currentMedicine->aabObligation;

    // Without the switch, as for an article that has since been renamed, single units must not become packs.
    if (m_offersSingleQuantity)
        position.individualBatch = m_singleQuantity ? QString(SINGLE_AMOUNT) : QString();
    else if (position.type != m_position->type.left(1).toUpper())
        position.individualBatch.clear();

    // Where the date row is not offered, the position keeps the date it had.
    if (m_offersDate)
        position.examinationDate = examinationDate->selectedDate();
}

void PositionEditor::setSingleQuantity(bool on)
{
    if (m_editable) {
        m_singleQuantity = on;
        calculatePrice();
    }
    // Signalled even when the change was refused, so that a control bound to the property can read
    // the unchanged value again.
    emit stateChanged();
}

// The net stays and the gross follows: a net of 100 at 19 % shows 119, and 100 after setTax(0).
void PositionEditor::setTax(double rate)
{
    tax->setText(getNumberString(rate));
    calculateGrossPrice();
}

void PositionEditor::whenLeft(FieldText *field, void (PositionEditor::*recompute)())
{
    connect(field, &FieldText::focusLeft, this, [this, field, recompute] {
        if (!m_editable)
            return;
        if (field != factor)
            rewriteWithTwoDecimals(field);
        (this->*recompute)();
    });
}

// The keys tell three cases apart: with neither key the line is blank and gets defaults, with only
// a treatmentId it is new but brings content to load and price, and with a positionId it is stored
// and keeps its price unless calculateNewPrice is set.
void PositionEditor::prefillPosition(const SystemEvent::EditPosition &request)
{
    const bool isNew = m_position->positionId == NO_KEY;
    const bool isBlank = isNew && m_position->treatmentId == NO_KEY;
    if (isBlank)
        prefillBlank();
    else
        load(*m_position);
    if (isBlank || (isNew && m_position->lineNo == 0))
        lineNo->setText(QString::number(getNextTreatmentLineNo(request.fastEntry)));
    if (isBlank)
        return;

    // Taken before calculatePrice() overwrites the price. load() shows a factor of 0 or less as
    // 100, so rescaledNet() never divides by a zero factor.
    m_base = {amount(price), m_position->quantity, factorValue()};
    // A stored line whose article was chosen anew is priced before its rows are decided, so it is rounded
    // once.
    if (isNew) {
        findArticle();
        checkPositionType();
    }
    if (isNew || request.calculateNewPrice)
        calculatePrice();
}

void PositionEditor::prefillBlank()
{
    type->setText(TYPE_A);
    quantity->setText(u"1"_s);
    tax->setText(u"0"_s);
    discount->setText(u"0"_s);
    factor->setText(u"100"_s);
}

void PositionEditor::offerBatches()
{
    Model &model = *Model::getInstance();
    // NaN equals nothing, not even itself, so without an article no batch passes the filter.
    const double medicineId = m_currentMedicine ? m_currentMedicine->medicineId : NaN;
    model.chargeHistory.setFilter(
        {[=](const ChargeVO &batch) { return batch.medicineId == medicineId; },
         [=, &model] { return model.chargeHistory.where(&ChargeVO::medicineId, medicineId); }});
    model.refreshChargeCollection();
    charge->setList(model.chargeHistory);
}

// For a type sold in packs the name decides: an empty one offers the switch but no date, one with
// an article offers both, and one without an article offers neither. For other types both rows are
// off.
void PositionEditor::checkPositionType()
{
    m_offersSingleQuantity = m_offersDate = false;
    if (m_position && isSoldInPacks(typeText())) {
        const bool hasName = !name->text().trimmed().isEmpty();
        if (m_position->treatmentId != NO_KEY)
            findArticle();
        m_offersDate = hasName && m_currentMedicine;
        m_offersSingleQuantity = m_offersDate || !hasName;
    }

    if (m_offersSingleQuantity)
        m_singleQuantity = m_position->individualBatch.text().toUpper() == SINGLE_AMOUNT;
    if (m_offersDate) {
        const auto &treatment = Model::getInstance()->currentTreatment();
        const bool hasOwnDate = m_position->examinationDate.isValid() || !treatment;
        examinationDate->setSelectedDate(hasOwnDate ? m_position->examinationDate : treatment->treatmentDate);
    }
    emit stateChanged();
}

// A failed search leaves the pointer null, so the next call tries again with the texts then in the
// form.
void PositionEditor::findArticle()
{
    if (!m_currentMedicine)
        m_currentMedicine = getMedicineByName(name->text().trimmed(), type->text().trimmed());
}

void PositionEditor::takeBackInput()
{
    open({.position = m_position}, false);
}

void PositionEditor::calculatePrice()
{
    using namespace PositionPricing;

    findArticle();
    std::optional<double> net;
    if (m_currentMedicine) {
        setQuantityDescription(*m_currentMedicine);
        const Sale chosen = m_singleQuantity ? Sale::SingleUnits : Sale::Packs;
        net = netOfArticle(*m_currentMedicine, m_offersSingleQuantity ? chosen : Sale::Plain,
                           amount(quantity), factorValue());
    } else {
        // A line opened with net 20 for quantity 2 at 100 % and now set to 3 at 50 % gives 20 / 2
        // * 3 * 0.5 = 15. Without a usable base there is no result, and the price stays as it is.
        net = rescaledNet(m_base, amount(quantity), factorValue());
    }
    if (net)
        price->setText(formatDecimalNumber(*net));
    calculateGrossPrice();
}

void PositionEditor::calculateGrossPrice()
{
    grossPrice->setText(formatDecimalNumber(PositionPricing::grossOfNet(amount(price), amount(tax))));
}

void PositionEditor::calculateNetPrice()
{
    price->setText(formatDecimalNumber(PositionPricing::netOfGross(amount(grossPrice), amount(tax))));
    // The rounded net may not lead back to the gross that was typed: 0.03 at 19 % gives net 0.03,
    // whose gross is 0.04.
    calculateGrossPrice();
}

// Joins quantity, unit and description, as in "10 ml Lösung". Single units drop the pack's
// quantity, and types with TYPE_L or TYPE_T show the description alone.
void PositionEditor::setQuantityDescription(const MedicineVO &article)
{
    QStringList parts{article.description};
    if (!typeText().contains(TYPE_L) && !typeText().contains(TYPE_T)) {
        parts.prepend(article.unit);
        if (!m_singleQuantity)
            parts.prepend(
                getNumberString(std::isnan(amount(quantity)) ? 0 : getValidNumber(article.quantity)));
    }
    description->setText(parts.join(u' '));
}

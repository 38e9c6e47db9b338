/*
 * Turns the lines of a service package into priced positions and stores them one after another.
 * build() reads the catalogue, treatment and customer from the Model singleton and only creates
 * objects; add() puts them into the model once the VAT check has decided on each. Running numbers
 * are fixed in build(), so one package has to be added completely before the next is built. The
 * sum and the save follow after the last position.
 */
#include "views/treatment/picker/ScalePositions.h"

#include "model/Model.h"
#include "utils/ChargeReverseUtil.h"
#include "utils/Items.h"
#include "utils/Pricing.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/picker/ArticlePosition.h"

using namespace Constants;
using namespace WendrixUtils;

namespace ScalePositions {

namespace {

// A type of two or more characters marks a single sale: the first is the position type, the second
// the batch letter. "ab" gives type "A" and batch "B".
bool isSingleSale(const ScalePositionVO &line)
{
    return line.type.size() >= 2;
}

/// May be no number, as with single units of an article without a pack quantity.
double netPrice(const ScalePositionVO &line, const MedicineVO &article, double packages)
{
    // A special price is per package and ends the calculation, so neither quantity nor factor
    // matters: 3 packages at 12.5 give 37.5. Zero is a valid special price; a negative one means
    // there is none.
    if (line.specialPrice >= 0)
        return roundDecimalValue(packages * line.specialPrice);

    const double amount = line.quantity * packages;
    // Single units cost twice their share of the pack price. With a base price of 10 for a pack of
    // 20, 2 units in each of 3 packages give 10 * 2 * 6 / 20 = 6. Otherwise the unit price is
    // looked up for the whole amount, not for one package.
    const double price = isSingleSale(line)
        ? roundDecimalValue(article.basePrice * 2 * amount / article.quantity)
        : roundDecimalValue(getScalePrice(amount, article) * amount);
    const int factor = getFactor(article);
    // The factor is a percentage: 150 turns a price of 6 into 9. Zero or less leaves the price
    // unchanged.
    return factor > 0 ? roundDecimalValue(price * factor / 100) : price;
}

// Articles whose type contains L or T show their description alone. Others get the unit in front,
// and the pack quantity before that unless single units are sold.
QString descriptionText(const ScalePositionVO &line, const MedicineVO &article)
{
    if (article.type.contains(TYPE_L) || article.type.contains(TYPE_T))
        return article.description;
    const QString ofUnit = article.unit + u' ' + article.description;
    return isSingleSale(line) ? ofUnit : getNumberString(getValidNumber(article.quantity)) + u' ' + ofUnit;
}

void setWaitingTimes(TreatmentPositionVO &position, const ScalePositionVO &line, const MedicineVO &article)
{
    const auto entry =
        line.waitingTimeId > NO_KEY ? Model::getInstance()->waitingTimes.find(line.waitingTimeId) : nullptr;
    // Decides for each period separately: an entry with 5 days for meat and no value for milk
    // gives 5 for meat and the article's period for milk. The same happens for both when the line
    // names no known entry.
    const auto days = [&](int WaitingTimeVO::*field, double ofArticle) -> double {
        return entry && (*entry).*field != WAITING_TIME_NULL_VALUE ? (*entry).*field : ofArticle;
    };
    position.idleTimeMeat = days(&WaitingTimeVO::waitingTimeMeat, article.idleTimeMeat);
    position.idleTimeMilk = days(&WaitingTimeVO::waitingTimeMilk, article.idleTimeMilk);
    position.waitingTimeInfo =
        line.waitingTimeInfo.isEmpty() ? article.waitingTimeInfo : line.waitingTimeInfo;
}

std::shared_ptr<TreatmentPositionVO> newPosition(int lineNo)
{
    auto position = std::make_shared<TreatmentPositionVO>();
    position->setTemporaryPrimaryKey(temporaryPkId());
    position->treatmentId = Model::getInstance()->currentTreatment()->treatmentId;
    position->lineNo = lineNo;
    position->changed = true;
    return position;
}

std::shared_ptr<TreatmentPositionVO> createPosition(int lineNo, double packages, const ScalePositionVO &line,
                                                    const MedicineVO &article)
{
    const Model &model = *Model::getInstance();
    auto position = newPosition(lineNo);
    // Comes first because the lines below replace or add to what it copies.
    ArticlePosition::copyArticle(*position, article, ArticlePosition::From::ServicePackage);
    position->aabObligation = article.aabObligation;
    position->description = descriptionText(line, article);
    position->type = isSingleSale(line) ? line.type.first(1).toUpper() : line.type;
    position->individualBatch = line.type.mid(1, 1).toUpper();
    position->quantity = getValidNumber(line.quantity * packages);
    // Text positions cost nothing, and a price that is no number must not reach the position.
    position->basePrice = position->type == TYPE_T ? 0 : getValidNumber(netPrice(line, article, packages));
    // The rate follows the article's type and the treatment date, whereas the discount below
    // follows the type of the position.
    position->tax = getTaxByCountry(article.type, article.tax, model.currentTreatment()->treatmentDate);
    if (model.currentCustomer())
        position->discount = getCustomerDiscount(*model.currentCustomer(), position->type);
    setWaitingTimes(*position, line, article);
    return position;
}

std::shared_ptr<TreatmentPositionVO> createDescriptionPosition(int articleLineNo, const MedicineVO &article)
{
    auto position = newPosition(articleLineNo + 1);
    position->type = TYPE_T;
    position->description = article.description2;
    return position;
}

} // namespace

std::shared_ptr<MedicineVO> articleOf(const std::shared_ptr<ScalePositionVO> &line)
{
    return line && !line->deleted ? Model::getInstance()->medicine.find(line->medicineId) : nullptr;
}

Records<TreatmentPositionVO> build(const ScaleVO &scale, double packages)
{
    Records<TreatmentPositionVO> positions;
    int lineNo = getNextTreatmentLineNo(false);
    for (const auto &line : scale.positions) {
        const auto article = articleOf(line);
        if (!article)
            continue;
        positions.push_back(createPosition(lineNo, packages, *line, *article));
        if (!article->description2.isEmpty())
            positions.push_back(createDescriptionPosition(lineNo, *article));
        lineNo += 10;
    }
    return positions;
}

// Works through the list by calling itself from each decision, so questions appear one at a time
// and the order is kept. An empty list is the end of the chain, and a package without usable lines
// gets there directly.
void add(Records<TreatmentPositionVO> positions, std::function<void()> done)
{
    Model &model = *Model::getInstance();
    if (positions.empty()) {
        // The sum line is calculated before the save is requested, so that the save can include
        // it.
        if (model.currentTreatment())
            calculateVSum(model.currentTreatment()->treatmentId);
        model.saveLocalTreatmentPositions();
        done();
        return;
    }

    const auto first = positions.front();
    positions.erase(positions.begin());
    // The answer may come after this call has returned, so the remaining positions and `done` are
    // captured by value. The model is the singleton and can be held by reference.
    ChargeReverseUtil::checkChargeReverseVersion(
        first, [&model, positions, done](const ChargeReverseUtil::Decision &decision) {
            // Tax and version are written before the position enters the model.
            decision.position->tax = decision.tax;
            decision.position->chargeReverseVersion = decision.reverseVersion;
            model.treatmentPositions.add(decision.position);
            add(positions, done);
        });
}

} // namespace ScalePositions

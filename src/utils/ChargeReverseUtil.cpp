/*
 * Decides whether a treatment position may go without VAT, asking the user where that depends on
 * proof or on an exception. The question for business abroad is tried first and the one for a
 * domestic zero rate second, so at most one is shown. The outcome reaches the caller through the
 * callback as a Decision; the position itself is not changed here.
 */
#include "utils/ChargeReverseUtil.h"

#include "model/Model.h"
#include "utils/Items.h"
#include "utils/Pricing.h"
#include "utils/RecordNames.h"

using namespace Qt::StringLiterals;
using namespace Constants;

namespace ChargeReverseUtil {

namespace {

// A confirmation to show, with the version that a yes stands for.
struct Question
{
    QString title;
    QString text;
    ReverseVersion versionOnYes;
};

/// The rules for businesses abroad date from 2010.
bool passesDateTest(const TreatmentVO *treatment)
{
    // A missing treatment or date passes, so only a known date before 2010 fails.
    return !treatment || !treatment->treatmentDate.isValid()
        || treatment->treatmentDate.localDate().year() >= 2010;
}

std::optional<Question> abroadQuestion(const Model &model, const CustomerVO &customer,
                                       const TreatmentPositionVO &position)
{
    const auto country = WendrixUtils::getCountryById(customer.countryId);
    const bool inEU = country && country->euCountry;
    // Needs a known country with a code, and an office in another state. An unknown country is
    // thus neither inside nor outside the EU.
    const bool outsideEU = country && !inEU && !country->code.isEmpty() && model.office
        && country->code != model.office->state.toUpper();
    const QString &type = position.type;
    // Entrepreneurs abroad are asked about several types, subject to the date; other customers
    // only about TYPE_A going outside the EU.
    const bool due = customer.entrepreneurAbroad ? passesDateTest(model.currentTreatment().get())
                                                 : type == TYPE_A && outsideEU;
    if (!due)
        return std::nullopt;

    const QString name = u'"' + WendrixUtils::textInAlert(position.name) + u'"';
    // Only entrepreneurs abroad get here, since the other way in requires a country outside the
    // EU.
    if (type == TYPE_A && inEU) {
        return Question{
            u"Nachweise"_s,
            u"Liegen Gelangensbestätigung oder Versandpapiere für die Position %1 vor?"_s.arg(name),
            DeliveryInsideEU};
    }
    if (type == TYPE_A)
        return Question{u"Nachweise"_s, u"Liegen Ausfuhrnachweise für die Position %1 vor?"_s.arg(name),
                        Export};
    // The remaining types get no question from this function.
    if (type == TYPE_L || type == TYPE_K || type == TYPE_V || type == TYPE_G) {
        return Question{u"0%-MwSt."_s,
                        u"Die MwSt. kann für die Position "_s + name
                            + u" auf 0% gesetzt werden, möchten Sie den Wert ändern?"_s,
                        inEU ? ServiceInsideEU : ServiceOutsideEU};
    }
    return std::nullopt;
}

std::optional<Question> exceptionQuestion(const CustomerVO &customer, const TreatmentPositionVO &position)
{
    // A zero rate needs a reason unless the type is TYPE_T, the base price is negative or the
    // customer is an entrepreneur abroad.
    const bool due = position.type != TYPE_T && position.tax == 0 && position.basePrice >= 0
        && !customer.entrepreneurAbroad;
    if (!due)
        return std::nullopt;
    return Question{
        u"0%-MwSt."_s,
        u"Dieser Kunde ist nicht als Unternehmer im Ausland markiert. Daher darf hier keine 0% MwSt "
        "akzeptiert werden.\n\n"
        "Es gibt einige seltene Ausnahmen. Liegt eine dieser Ausnahmen hier wirklich vor?"_s,
        DomesticException};
}

// The rate that applies after a no. A positive rate is kept; a zero is replaced by the one derived
// from the office's rates, or stays if there is no office.
double defaultRate(const TreatmentPositionVO &position)
{
    const auto &office = Model::getInstance()->office;
    if (position.tax > 0 || !office)
        return position.tax;
    return WendrixUtils::getTaxByCountry(position.type,
                                         position.type == TYPE_A ? office->taxA : office->taxOther);
}

} // namespace

// The callback runs before this returns if there is nothing to ask, otherwise once the user has
// answered. The position must not be null.
void checkChargeReverseVersion(const std::shared_ptr<TreatmentPositionVO> &position, Callback callback)
{
    Model &model = *Model::getInstance();
    // Without a current customer an empty one is used, so the checks can rely on a reference.
    const auto customer = model.currentCustomer() ? model.currentCustomer() : std::make_shared<CustomerVO>();
    auto question = abroadQuestion(model, *customer, *position);
    if (!question)
        question = exceptionQuestion(*customer, *position);
    if (!question) {
        callback({position, NoZeroRate, position->tax});
        return;
    }
    // The answer comes after this function has returned, so the lambda holds its own share of the
    // position and a copy of the version.
    model.alert.addConfirmAlert(question->title, question->text, Alert::Button::Normal,
                                [position, callback, version = question->versionOnYes](bool yes) {
                                    // Yes sets the rate to 0; no works out the rate from the
                                    // position as it is at that moment.
                                    callback(yes ? Decision{position, version, 0}
                                                 : Decision{position, NoZeroRate, defaultRate(*position)});
                                });
}

} // namespace ChargeReverseUtil

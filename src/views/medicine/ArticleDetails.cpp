/*
 * Turns an article into finished texts for the dialog, all within the constructor, so later
 * changes to the article do not show. Blank fields are dropped from the two lists of facts, while
 * the price table keeps its five rows even where a level is not filled in.
 */
#include "views/medicine/ArticleDetails.h"

#include "utils/Pricing.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

// Zero days is a real waiting time and gets a text; a negative number or NaN means there is none.
QString waitingTimeText(double days)
{
    return days >= 0 ? getNumberString(days) : QString();
}

QString germanNumber(double number)
{
    return getNumberString(number).replace(u'.', u',');
}

QVariantList facts(std::initializer_list<std::pair<QString, QString>> fields)
{
    QVariantList filled;
    for (const auto &[label, value] : fields) {
        if (!value.trimmed().isEmpty())
            filled << QVariantMap{{u"label"_s, label}, {u"value"_s, value.trimmed()}};
    }
    return filled;
}

} // namespace

ArticleDetails::ArticleDetails(const MedicineVO &article)
    : name(article.name)
    , description(article.description)
    , waitingTimeMeat(waitingTimeText(article.idleTimeMeat))
    , waitingTimeMilk(waitingTimeText(article.idleTimeMilk))
    , foodProviderProhibited(article.foodProviderProhibited)
{
    applicationFacts = facts({
        {u"Hinweis zur Wartezeit"_s, article.waitingTimeInfo},
        {u"Indikation"_s, article.indication},
        {u"Art der Anwendung"_s, article.applicationType},
        {u"Dosierung"_s, article.applicationDose},
        {u"Dauer der Anwendung"_s, article.applicationTerm},
        {u"Zeitpunkt der Anwendung"_s, article.aabTime},
    });
    // Quantity and AAB obligation pass an empty text when there is nothing to say, which makes
    // facts() leave out the line. So there is never a "Nein".
    articleFacts = facts({
        {u"Typ"_s, article.type},
        {u"Packung"_s,
         article.quantity > 0 ? germanNumber(article.quantity) + u' ' + article.unit : QString()},
        {u"Charge"_s, article.charge},
        {u"Hersteller"_s, article.manufacturer},
        {u"Suchname"_s, article.searchName},
        {u"Tierart"_s, article.species},
        {u"Tiere laut AAB"_s, article.animalType},
        {u"AAB-Pflicht"_s, article.aabObligation ? u"Ja"_s : QString()},
        {u"Zusatztext"_s, article.description2},
    });

    // NaN stands for an unknown rate. It takes the percentage out of the heading and carries
    // through the gross calculation below.
    const double rate = std::isfinite(article.tax) ? getTaxByCountry(article.type, article.tax) : NaN;
    priceHeading = std::isfinite(rate) ? u"Preise (%1 % MwSt.)"_s.arg(germanNumber(rate)) : u"Preise"_s;

    const std::pair<double, double> levels[] = {
        {article.salesQuantity1, article.salesPrice1}, {article.salesQuantity2, article.salesPrice2},
        {article.salesQuantity3, article.salesPrice3}, {article.salesQuantity4, article.salesPrice4},
        {article.salesQuantity5, article.salesPrice5},
    };
    // The loop runs over grossPrices, so levels must have at least as many entries. Index 0 is
    // shown as level 1.
    for (std::size_t level = 0; level < grossPrices.size(); ++level) {
        const auto [leastQuantity, net] = levels[level];
        // A net price of 10 at a rate of 19 gives 10 * 1.19 = 11.9. With a NaN rate the product is
        // NaN, which getValidNumber() has to catch before it is stored.
        grossPrices[level] = getValidNumber(net * (1 + rate / 100));
        priceLevels << QVariantMap{
            {u"level"_s, QString::number(level + 1)},
            {u"quantity"_s, leastQuantity > 0 ? germanNumber(leastQuantity) : u"–"_s},
            {u"net"_s, formatEuros(getValidNumber(net))},
            {u"gross"_s, formatEuros(grossPrices[level])},
        };
    }
}

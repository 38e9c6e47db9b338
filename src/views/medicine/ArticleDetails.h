#pragma once

#include "vo/MedicineVO.h"

#include <QtQml/qqmlregistration.h>

#include <array>

/// What the details dialog shows of an article, as it was at one moment.
class ArticleDetails
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString waitingTimeMeat MEMBER waitingTimeMeat CONSTANT)
    Q_PROPERTY(QString waitingTimeMilk MEMBER waitingTimeMilk CONSTANT)
    Q_PROPERTY(bool foodProviderProhibited MEMBER foodProviderProhibited CONSTANT)
    Q_PROPERTY(QVariantList applicationFacts MEMBER applicationFacts CONSTANT)
    Q_PROPERTY(QVariantList articleFacts MEMBER articleFacts CONSTANT)
    Q_PROPERTY(QString priceHeading MEMBER priceHeading CONSTANT)
    Q_PROPERTY(QVariantList priceLevels MEMBER priceLevels CONSTANT)

public:
    ArticleDetails() = default;
    explicit ArticleDetails(const MedicineVO &article);

    QString name;
    QString description;
    QString waitingTimeMeat; ///< In days; empty for none.
    QString waitingTimeMilk;
    bool foodProviderProhibited = false;

    /// A `label` and a `value` for each field that is filled in.
    QVariantList applicationFacts;
    QVariantList articleFacts;

    std::array<double, 5> grossPrices{}; ///< Of the price levels, unrounded; 0 where price or VAT is missing.
    QString priceHeading;
    QVariantList priceLevels; ///< The texts `level`, `quantity`, `net` and `gross` of each.
};

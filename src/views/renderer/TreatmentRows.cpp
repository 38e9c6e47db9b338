#include "model/Model.h"
#include "utils/Constants.h"
#include "utils/Formats.h"
#include "utils/PhotoFiles.h"
#include "views/renderer/RowTexts.h"
#include "views/renderer/Rows.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace Rows {
namespace {

QString labelAndAabNumber(const TreatmentVO &treatment)
{
    const QString number =
        treatment.aabNo > -1 ? u"AAB-Nr: "_s + QString::number(treatment.aabNo) : QString();
    return joined({treatment.label(), number}, u", ");
}

RowFormat<TreatmentVO>::Role colouredStyleRole(const char *role, const QString &style)
{
    return {role, [style](const TreatmentVO &treatment) {
                const QString colour = !treatment.aabOriginNo.isEmpty() ? u" purple"_s
                    : treatment.isBilled()                              ? u" darkGreen"_s
                                                                        : u" red"_s;
                return style + (treatment.deleted ? u" deleted"_s : QString()) + colour;
            }};
}

bool hasPhotos(const TreatmentVO &treatment)
{
    const auto &photos = Model::getInstance()->rendererImageCollection.source();
    return std::any_of(photos.begin(), photos.end(),
                       [&](const auto &photo) { return photo->treatmentId == treatment.treatmentId; });
}

bool isVSumLine(const TreatmentPositionVO &position)
{
    return position.lineNo == Model::CONST_VSUM_LINE_NO;
}

bool hasAmount(const TreatmentPositionVO &position)
{
    return position.type != Constants::TYPE_T;
}

QString amountLine(const TreatmentPositionVO &position)
{
    QString line = QString::number(position.lineNo) + u' ' + position.type;
    if (position.individualBatch == Constants::SINGLE_AMOUNT)
        line += Constants::SINGLE_AMOUNT;
    line += u' ' + formatDecimalNumber(position.basePrice) + u" €"_s;
    if (isVSumLine(position) || position.type == Constants::TYPE_K)
        return line;

    line += u" ("_s + formatDecimalNumber(position.tax) + u" % MwSt."_s;
    if (position.discount > 0)
        line += u' ' + formatDecimalNumber(position.discount) + u" % Rabatt"_s;
    return line + u')';
}

QString descriptionLine(const TreatmentPositionVO &position)
{
    if (isVSumLine(position) || !hasAmount(position) || position.description.isEmpty())
        return position.description;
    return joined({getNumberString(position.quantity), position.description}, u" * ");
}

/// Empty for a file that is missing or no whole photo, so that the row shows its placeholder where the
/// viewer would refuse the photo. Only a file itself is looked into: a pipe in its place would hold the
/// screen until something wrote into it, and a link may lead anywhere.
QUrl photoUrl(const TreatmentImageVO &photo)
{
    if (!isWholePhotoFile(photo))
        return {};
    return QUrl::fromLocalFile(Model::getInstance()->platform.files.absolutePath(*photoPath(photo)));
}

QString waitingTimeCount(const MedicineVO &article)
{
    const Model &model = *Model::getInstance();
    return article.getWaitingTimeLabel(model.currentPatient().get(), model.waitingTimes.source());
}

} // namespace

QString treatmentHeadline(const TreatmentVO &treatment)
{
    const QString medic =
        treatment.medicCode.trimmed().isEmpty() ? QString() : inBrackets(treatment.medicCode);
    return joined({formatDate(treatment.treatmentDate), medic, treatment.patient}, u" ");
}

RowFormat<TreatmentVO> treatment()
{
    return {{
        {"topText", treatmentHeadline},
        {"bottomText", labelAndAabNumber},
        colouredStyleRole("topStyle", u"treatmentRendererLabel"_s),
        colouredStyleRole("bottomStyle", u"treatmentRendererLabelBottom"_s),
        {"hasPhotos", hasPhotos},
    }};
}

RowFormat<TreatmentPositionVO> treatmentPosition()
{
    return {
        {
            {"topText", amountLine},
            {"bottomText", descriptionLine},
            styleRole<TreatmentPositionVO>("topStyle", u"treatmentPositionRendererLabel"_s),
            styleRole<TreatmentPositionVO>("bottomStyle", u"treatmentPositionRendererLabelBottom"_s),
            {"hasIcon", hasAmount},
        },
        [](const auto &position) { emit Model::getInstance()->eventShowPositionRowDialog(position); },
    };
}

RowFormat<TreatmentImageVO> image()
{
    return {{
        {"photo", photoUrl},
        {"label", &TreatmentImageVO::description},
        styleRole<TreatmentImageVO>("labelStyle", u"imageRenderer"_s),
    }};
}

RowFormat<MedicineVO> medicine()
{
    return {{
        {"topText", &MedicineVO::rendererTopLabel},
        {"bottomText", &MedicineVO::rendererBottomLabel},
        fixedRole<MedicineVO>("topStyle", u"medicineRendererLabel"_s),
        fixedRole<MedicineVO>("bottomStyle", u"medicineRendererLabelBottom"_s),
        {"waitingTime", waitingTimeCount},
    }};
}

} // namespace Rows

#include "model/Model.h"
#include "utils/Formats.h"
#include "views/renderer/RowTexts.h"
#include "views/renderer/Rows.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace Rows {
namespace {

struct PendingState
{
    QString suffix;
    QString style;
};

PendingState pendingState(const IWendrixItem &item)
{
    const bool isBooking = dynamic_cast<const CashVO *>(&item);
    if (!isBooking && item.isDeleted())
        return {u"(gelöscht)"_s, u"synchronizeLabel syncDeleted"_s};
    if (isBooking || item.pkId() < 0)
        return {u"(neu)"_s, u"synchronizeLabel new"_s};
    return {u"(geändert)"_s, u"synchronizeLabel changed"_s};
}

/// The kind and the record, in parts that are joined by blanks where they are not empty.
QStringList pendingName(const IWendrixItem &item)
{
    if (const auto *cash = dynamic_cast<const CashVO *>(&item)) {
        const QString kind = cash->paymentType == Model::CONST_CASHBACKPAYMENT_TYPE
            ? u"Barzahlung (Skonto/Ausbuchen):"_s
            : u"Barzahlung:"_s;
        return {kind, formatDecimalNumber(cash->amount) + u"€ am "_s + formatDate(cash->cashDate)};
    }
    if (const auto *bundle = dynamic_cast<const TreatmentAndPositionsVO *>(&item);
        bundle && bundle->treatment)
        return {u"Behandlung:"_s, treatmentHeadline(*bundle->treatment)};
    if (const auto *schedule = dynamic_cast<const ScheduleVO *>(&item))
        return {u"Termin:"_s, formatDate(schedule->startTime()), item.label()};
    if (dynamic_cast<const CustomerVO *>(&item))
        return {u"Kunde:"_s, item.label()};
    if (dynamic_cast<const PatientVO *>(&item))
        return {u"Patient:"_s, item.label()};
    if (dynamic_cast<const TreatmentImageVO *>(&item))
        return {u"Bild:"_s, item.label()};
    return {item.label()};
}

} // namespace

RowFormat<MedicVO> medic()
{
    return {{
        {"label", [](const MedicVO &medic) { return medic.name.isEmpty() ? medic.user : medic.name; }},
        {"selected", &MedicVO::selected},
    }};
}

RowFormat<PatientVO> identities()
{
    return {{
        {"label", &PatientVO::name},
        {"selected", &PatientVO::selected},
    }};
}

RowFormat<CashItemVO> cash()
{
    return {
        {
            {"topText",
             [](const CashItemVO &row) {
                 return joined({row.treatmentDate, row.treatmentLabel}, u" - ");
             }},
            {"bottomText", &CashItemVO::treatmentCustomer},
            fixedRole<CashItemVO>("topStyle", u"cashItemListLabel"_s),
            fixedRole<CashItemVO>("bottomStyle", u"cashItemListLabelCustomer"_s),
            {"amount", &CashItemVO::amount},
            {"selected", &CashItemVO::selected},
        },
        [](const auto &row) { row->set(&CashItemVO::selected, !row->selected); },
    };
}

RowFormat<IWendrixItem> synchronize()
{
    return {{
        {"label",
         [](const IWendrixItem &item) {
             return joined(pendingName(item) << pendingState(item).suffix, u" ");
         }},
        {"labelStyle", [](const IWendrixItem &item) { return pendingState(item).style; }},
    }};
}

} // namespace Rows

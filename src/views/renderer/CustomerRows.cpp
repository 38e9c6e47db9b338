#include "model/Model.h"
#include "views/renderer/RowTexts.h"
#include "views/renderer/Rows.h"

using namespace Qt::StringLiterals;

namespace Rows {
namespace {

template <class T>
bool hasMemo(const T &record)
{
    return !record.memo.isEmpty();
}

template <class T>
void showMemo(const std::shared_ptr<T> &record)
{
    if (hasMemo(*record))
        emit Model::getInstance()->eventShowContentDialog(SystemEvent::ShowMemo{record->memo});
}

QString customerName(const CustomerVO &customer)
{
    return customer.customerIsPrivat.trimmed() == u"P" ? customer.name + u" (P)"_s : customer.name;
}

QString address(const CustomerVO &customer)
{
    const QString town = joined({customer.postCode.trimmed(), customer.city.trimmed()}, u" ");
    return joined({customer.street.trimmed(), town}, u", ");
}

QString raceAndGender(const PatientVO &patient)
{
    return joined({patient.race, inBrackets(patient.gender)}, u" ");
}

QString searchHeadline(const PatientSearchItemVO &row)
{
    return joined({joined({row.patient.trimmed(), row.race}, u" - "), inBrackets(row.gender)}, u" ");
}

} // namespace

RowFormat<CustomerVO> customer()
{
    return {
        {
            {"topText", customerName},
            {"bottomText", address},
            styleRole<CustomerVO>("topStyle", u"customerRendererLabel"_s),
            styleRole<CustomerVO>("bottomStyle", u"customerRendererLabelBottom"_s),
            {"hasIcon", hasMemo<CustomerVO>},
        },
        showMemo<CustomerVO>,
    };
}

RowFormat<PatientVO> patient()
{
    return {
        {
            {"topText", &PatientVO::name},
            {"bottomText", raceAndGender},
            styleRole<PatientVO>("topStyle", u"patientRendererLabel"_s),
            styleRole<PatientVO>("bottomStyle", u"patientRendererLabelBottom"_s),
            {"hasIcon", hasMemo<PatientVO>},
        },
        showMemo<PatientVO>,
    };
}

RowFormat<PatientSearchItemVO> patientSearch()
{
    return {{
        {"topText", searchHeadline},
        {"bottomText", &PatientSearchItemVO::customer},
        styleRole<PatientSearchItemVO>("topStyle", u"patientRendererLabel"_s),
        styleRole<PatientSearchItemVO>("bottomStyle", u"patientRendererLabelBottom"_s),
    }};
}

} // namespace Rows

/*
 * Builds a new position from the typed text and adds it either to the current treatment or to the
 * fast entry. Hiding the dialog sets an empty request, after which save does nothing.
 */
#include "views/treatment/TreatmentFreeTextDialog.h"

#include "utils/TreatmentLines.h"

using namespace Qt::StringLiterals;

void TreatmentFreeTextDialog::setRequest(const Request &request)
{
    m_request = request;
    freeText->setText({});
}

void TreatmentFreeTextDialog::save()
{
    const auto &treatment = m_model.currentTreatment();
    if (!isShown() || !m_request.position || (!m_request.fastEntry && !treatment))
        return;
    commitFocusedField();
    // Text of white space alone is refused; other text is stored below with its outer spaces.
    if (freeText->text().trimmed().isEmpty())
        return m_model.alert.addShowAlert(u"Fehlende Angaben"_s, u"Bitte geben Sie einen Text ein."_s);

    // The request may hold the copy of a stored position, whose amount must not be charged a second time.
    const auto line = std::make_shared<TreatmentPositionVO>();
    // In the fast entry the treatment is not stored yet, so its reserved key comes from the
    // requested position.
    line->treatmentId = m_request.fastEntry ? m_request.position->treatmentId : treatment->treatmentId;
    line->examinationDate = m_request.position->examinationDate;
    line->lineNo = WendrixUtils::getNextTreatmentLineNo(m_request.fastEntry);
    line->description = freeText->text();
    line->type = Constants::TYPE_T;
    line->quantity = 0;
    line->factor = 0;
    WendrixUtils::addPosition(line, m_request.fastEntry);
    close();
}

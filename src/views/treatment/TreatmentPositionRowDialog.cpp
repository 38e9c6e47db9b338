/*
 * Lets a target be tapped, checks it at once and keeps it as approved if the transfer is allowed
 * or the user confirms a higher tax. moveAmount transfers only while the approved position is
 * still the selected one. A new request or another tap withdraws the approval.
 */
#include "views/treatment/TreatmentPositionRowDialog.h"

#include "utils/RecordNames.h"
#include "views/treatment/AmountTransfer.h"

using namespace Qt::StringLiterals;

TreatmentPositionRowDialog::TreatmentPositionRowDialog()
{
    connect(positions, &RowModel::tapped, this, &TreatmentPositionRowDialog::validate);
}

void TreatmentPositionRowDialog::setRequest(const Request &request)
{
    m_currentPosition = request.position;
    positions->setCurrent(nullptr);
    positions->setRecords(request.positions);
    approve(nullptr);
}

QString TreatmentPositionRowDialog::question() const
{
    if (!m_currentPosition)
        return {};
    const TreatmentPositionVO &source = *m_currentPosition;
    const QString text = WendrixUtils::nameOf(source);
    // Both values go into one arg call, so a "%2" within a position's name is not mistaken for a
    // placeholder.
    return u"Welche Position soll %1 netto von Position %2 übernehmen?"_s.arg(
        WendrixUtils::formatEuros(WendrixUtils::getValidNumber(source.basePrice)),
        QString::number(source.lineNo) + (text.isEmpty() ? QString() : u" (%1)"_s.arg(text)));
}

void TreatmentPositionRowDialog::moveAmount()
{
    if (!isShown())
        return;
    if (!positions->current()) {
        // Only a missing selection is reported here. For a selected but unapproved target nothing
        // happens, as validate has already shown the refusal or the question.
        m_model.alert.addShowAlert(
            u"Position auswählen"_s,
            u"Bitte selektieren Sie in der Liste eine Position, deren Betrag Sie übertragen wollen."_s);
    } else if (showConfirmButton()) {
        // The dialog stays open when the transfer reports failure.
        if (AmountTransfer::move(*m_currentPosition, *m_approved))
            close();
    }
}

void TreatmentPositionRowDialog::validate()
{
    using enum AmountTransfer::Verdict;

    // Withdrawn before the check, so a refused or still unanswered target leaves nothing approved.
    approve(nullptr);
    const auto source = m_currentPosition;
    const auto target = positions->current();
    if (!source || !target)
        return;

    const QString title = u"Achtung"_s;
    switch (AmountTransfer::check(*source, *target)) {
    case Allowed:
        return approve(target);
    case OtherCompany:
        return m_model.alert.addShowAlert(title,
                                          u"Bei steuerlicher Trennung Apotheke/Praxis ist ein Verschieben "
                                          "zwischen Betriebsstellen steuerrechtlich nicht erlaubt."_s);
    case LowerTax:
        return m_model.alert.addShowAlert(
            title, u"Die MwSt der Zielzeile ist geringer.\n\nDies ist steuerrechtlich nicht erlaubt."_s);
    case HigherTax:
        return m_model.alert.addConfirmAlert(title,
                                             u"Die MwSt-Angaben stimmen nicht überein.\n\n"
                                             "Preis-Übernahme dennoch mit höherem MwSt-Satz durchführen?"_s,
                                             Alert::Button::Red, [this, source, target](bool confirmed) {
                                                 // The answer may come after the dialog was hidden or
                                                 // given another request, and then it no longer
                                                 // applies. If another row was tapped meanwhile,
                                                 // showConfirmButton stays false because the approved
                                                 // target is not the selected one.
                                                 if (confirmed && source == m_currentPosition)
                                                     approve(target);
                                             });
    }
}

// A null target withdraws the approval. The signal also makes the question be read again, which
// setRequest relies on.
void TreatmentPositionRowDialog::approve(std::shared_ptr<TreatmentPositionVO> target)
{
    m_approved = std::move(target);
    emit stateChanged();
}

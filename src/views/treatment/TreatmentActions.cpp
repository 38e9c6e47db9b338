/*
 * Carries out the user's commands on the current treatment and its positions. A command is refused
 * with an alert, put as a question, or passed on as an event that opens a dialog. Two kinds of
 * test decide this: the treatment's own state (open, billed, deleted) and mayChange(), which looks
 * for held-back changes. Answers to questions arrive later, when another treatment may be current,
 * so the callbacks for a treatment compare it again before they act.
 */
#include "views/treatment/TreatmentActions.h"

#include "model/Model.h"
#include "utils/Items.h"
#include "utils/RecordNames.h"
#include "utils/StoredRecords.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/AmountTransfer.h"

using namespace Qt::StringLiterals;

namespace {

const QString refusalTitle = u"Behandlung abgeschlossen"_s;
const QString heldBackTitle = u"Behandlung nicht bearbeitbar"_s;

/// Whether the treatment and its lines may change: they are one bill, whose VSum line is summed anew.
bool mayChange(const TreatmentVO &treatment, const QString &title = heldBackTitle)
{
    // A refusal is reported to the user under this title by allow() itself, so callers simply
    // return on false.
    return WendrixUtils::ChangedRecords().addWithDependants(treatment).allow(title);
}

/// Deleted lines do not count in the VSum line, so what comes back changes it.
void restore(TreatmentPositionVO &position)
{
    // If the position could not be brought back, the sum is left alone.
    if (WendrixUtils::removeItemReverse(position))
        WendrixUtils::calculateVSum(position.treatmentId);
}

} // namespace

TreatmentActions::TreatmentActions(Model &model)
    : m_model(model)
{
}

void TreatmentActions::editTreatment()
{
    if (const auto treatment = m_model.currentTreatment(); treatment && mayChange(*treatment))
        emit m_model.eventShowContentDialog(SystemEvent::EditTreatment{treatment});
}

void TreatmentActions::removeTreatment()
{
    const auto treatment = m_model.currentTreatment();
    if (!treatment)
        return;
    // The state is tested before mayChange(), so a closed treatment gets this explanation and not
    // the one about held-back changes.
    if (!treatment->isOpen()) {
        return m_model.alert.addShowAlert(
            refusalTitle,
            u"Die Behandlung wurde bereits abgeschlossen oder abgerechnet und kann nicht gelöscht werden."_s);
    }
    const QString notRemoved = u"Behandlung nicht gelöscht"_s;
    if (!mayChange(*treatment, notRemoved))
        return;

    const QString question =
        u"Möchten Sie die Behandlung \"%1\" wirklich löschen? Es werden darüber hinaus alle "
        "mit der Behandlung verbundenen Daten gelöscht."_s.arg(WendrixUtils::textInAlert(treatment->label()));
    m_model.alert.addConfirmAlert(
        u"Behandlung löschen"_s, question, Alert::Button::Red, [this, treatment, notRemoved](bool confirmed) {
            // Everything is tested again, since the selection or the records may have changed
            // while the question stood open. The captured pointer keeps the treatment alive until
            // then.
            if (!confirmed || m_model.currentTreatment() != treatment || !mayChange(*treatment, notRemoved))
                return;
            treatment->removeItem();
            // Sent only after an actual removal; a refusal or a "no" stays silent towards
            // listeners.
            emit treatmentRemoved();
        });
}

void TreatmentActions::addPosition()
{
    // This may run at once or only after a confirmed restore, so the current treatment is looked
    // up inside. whenExtensible() calls it only with one present, hence no null test.
    whenExtensible([this] {
        const auto position = std::make_shared<TreatmentPositionVO>();
        position->type = Constants::TYPE_L;
        position->examinationDate = m_model.currentTreatment()->treatmentDate;
        emit m_model.eventShowContentDialog(SystemEvent::PickMedicine{position});
    });
}

void TreatmentActions::addScale()
{
    whenExtensible([this] { emit m_model.eventShowContentDialog(SystemEvent::PickScale()); });
}

void TreatmentActions::offerRestore(std::function<void()> proceed)
{
    const auto treatment = m_model.currentTreatment();
    if (!treatment)
        return;
    const auto answered = [this, treatment, proceed](bool confirmed) {
        if (!confirmed || m_model.currentTreatment() != treatment)
            return;
        // The interrupted command goes on only if the restore succeeded. An empty function is
        // allowed and means that nothing follows.
        if (WendrixUtils::removeItemReverse(*treatment) && proceed)
            proceed();
    };
    m_model.alert.addConfirmAlert(
        u"Behandlung wiederherstellen?"_s,
        u"Die selektierte Behandlung ist als gelöscht markiert, möchten Sie das Löschen "
        "rückgängig machen? Alle abhängigen Daten werden dabei wieder hergestellt!"_s,
        Alert::Button::Red, answered);
}

void TreatmentActions::openPosition(const std::shared_ptr<TreatmentPositionVO> &position)
{
    // Only a position that is not deleted can be edited; a deleted one leads to the offer to
    // restore it.
    if (!position->deleted) {
        // The treatment is found by the position's own key, not by the selection. If none is
        // found, the dialog opens without this test.
        if (const auto treatment = m_model.treatments.find(position->treatmentId);
            treatment && !mayChange(*treatment, u"Position nicht bearbeitbar"_s))
            return;
        SystemEvent::EditPosition request;
        request.position = position;
        emit m_model.eventShowContentDialog(request);
        return;
    }
    m_model.alert.addConfirmAlert(
        u"Behandlungspos. wiederherstellen?"_s,
        u"Die selektierte Behandlungsposition ist als gelöscht markiert, möchten Sie das "
        "Löschen rückgängig machen?"_s,
        Alert::Button::Red, [position](bool confirmed) {
            if (confirmed)
                restore(*position);
        });
}

void TreatmentActions::transferAmount(const std::shared_ptr<TreatmentPositionVO> &source)
{
    const auto &treatment = m_model.currentTreatment();
    if (!treatment)
        return;
    // Only a billed treatment is stopped here; one that is closed but not yet billed goes on,
    // whereas whenExtensible() demands an open one.
    if (treatment->isBilled())
        return refuseChange();
    if (!mayChange(*treatment, u"Position nicht bearbeitbar"_s))
        return;
    // Without a possible target nothing opens and no message appears, for example when the source
    // is a text line or the treatment's only position.
    if (const auto targets = AmountTransfer::targetsOf(*source); !targets.empty())
        emit m_model.eventShowContentDialog(SystemEvent::TransferAmount{source, targets});
}

/// Positions of a deleted treatment would be dropped with it at the next synchronisation.
void TreatmentActions::whenExtensible(std::function<void()> extend)
{
    const auto &treatment = m_model.currentTreatment();
    if (!treatment)
        return;
    // The order matters: a treatment both closed and deleted is refused, and no restore is
    // offered. For an open but deleted one the command waits for the answer.
    if (!treatment->isOpen())
        refuseChange();
    else if (treatment->deleted)
        offerRestore(std::move(extend));
    else if (mayChange(*treatment))
        extend();
}

void TreatmentActions::refuseChange()
{
    m_model.alert.addShowAlert(
        refusalTitle, u"Die Behandlung wurde bereits abgeschlossen und kann nicht geändert werden."_s);
}

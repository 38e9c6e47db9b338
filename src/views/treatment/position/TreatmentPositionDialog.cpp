/*
 * Leads the user from opening a position to storing, deleting or leaving it, while PositionEditor
 * holds the form and PositionStore changes the model. Saving runs in stages: the focused input is
 * committed, the position is looked up again, the checks run, the batch question is settled, and
 * only then is anything stored. Some stages wait for an answer during which the dialog may close,
 * show another position or lose its treatment. Answers are therefore tied to their opening, and
 * the conditions are tested again before storing.
 */
#include "views/treatment/position/TreatmentPositionDialog.h"

#include "utils/DelayManager.h"
#include "utils/StoredRecords.h"
#include "views/treatment/ReadOnlyStatus.h"
#include "views/treatment/position/PositionChecks.h"
#include "views/treatment/position/PositionStore.h"

using namespace Qt::StringLiterals;

// Drops an answer that arrives after the editor was closed or opened anew, since position() then
// differs. The captured shared pointer also keeps the old position alive, so its address cannot be
// reused by a later one and match by chance.
template <class Handler>
auto TreatmentPositionDialog::forThisOpening(Handler handler)
{
    return [this, handler, position = m_editor.position()](const auto &answer) {
        if (m_editor.position() == position)
            handler(answer);
    };
}

// A dialog that is already shown is filled at once; otherwise the request waits for onShown().
void TreatmentPositionDialog::setRequest(const Request &request)
{
    m_request = request;
    if (isShown())
        onShown();
}

QString TreatmentPositionDialog::title() const
{
    return isNew() ? u"Neue Position"_s : dialogEnabled() ? u"Position bearbeiten"_s : u"Position"_s;
}

QString TreatmentPositionDialog::status() const
{
    const auto &treatment = m_model.currentTreatment();
    if (dialogEnabled() || !treatment || !m_editor.position())
        return {};
    // In an open treatment it is a valid hitNotifyDate that makes mayEdit() refuse the position,
    // so this can name the reason.
    if (treatment->isOpen())
        return u"An HIT gemeldet, nur zur Ansicht"_s;
    return readOnlyStatus(*treatment);
}

void TreatmentPositionDialog::setSingleQuantity(bool on)
{
    // A quantity still being typed has to be committed first, or the new price would be worked out
    // from the old one.
    commitFocusedField();
    m_editor.setSingleQuantity(on);
    if (on && dialogEnabled())
        emit quantityFocusRequested();
}

void TreatmentPositionDialog::openMedicineList()
{
    if (!dialogEnabled())
        return;
    commitFocusedField();
    // The list gets a copy, so the entered name and type do not alter the position that the editor
    // was opened with.
    const auto position = deepCopy(m_editor.position());
    const QString type = m_editor.typeText().left(1);
    position->name = m_editor.name->text();
    position->type = type.isEmpty() ? QString(Constants::TYPE_A) : type;
    // When the line comes back, the editor can no longer tell that its type was changed.
    if (position->type != m_editor.position()->type.left(1).toUpper() && !u"AKV"_s.contains(position->type))
        position->individualBatch.clear();
    // Sent before close(), because onHidden() empties m_request, whose fastEntry is needed here.
    emit m_model.eventShowContentDialog(SystemEvent::PickMedicine{position, m_request.fastEntry});
    close();
}

void TreatmentPositionDialog::save()
{
    if (!dialogEnabled())
        return;
    commitFocusedField();
    // A negative price with tax on it may be a payment: -50 at 19 % raises the question, -50 at 0
    // % is saved directly.
    const bool isTaxedPayment = PositionFields::amount(m_editor.price) < 0
        && WendrixUtils::getValidNumber(PositionFields::amount(m_editor.tax)) != 0;
    if (!isTaxedPayment)
        return validateTreatmentData(Then::Close);

    // Both answers go on to save; only a yes sets the tax to 0 beforehand.
    const auto answered = [this](bool confirmed) {
        if (confirmed)
            m_editor.setTax(0);
        validateTreatmentData(Then::Close);
    };
    m_model.alert.addConfirmAlert(u"Handelt es sich hier um eine Zahlung?"_s,
                                  u"Soll die MwSt. auf 0% gesetzt werden?"_s, Alert::Button::Normal,
                                  forThisOpening(answered));
}

void TreatmentPositionDialog::saveAndContinue()
{
    // Fast entry closes after saving instead of opening another blank position.
    if (dialogEnabled())
        validateTreatmentData(m_request.fastEntry ? Then::Close : Then::Reopen);
}

void TreatmentPositionDialog::deletePosition()
{
    const auto &treatment = m_model.currentTreatment();
    if (!m_editor.position() || !treatment)
        return;
    commitFocusedField();
    const QString title = u"Position löschen"_s;
    if (!treatment->isOpen()) {
        return m_model.alert.addShowAlert(
            title, u"Die Behandlung wurde bereits abgerechnet und kann nicht mehr gelöscht werden."_s);
    }

    const auto answered = [this](bool confirmed) {
        if (!confirmed)
            return;
        // By the key that the position holds now, which an upload may have given it meanwhile.
        const auto stored = PositionStore::storedOf(*m_editor.position());
        // If the position is gone, its old key is passed on; remove() finds nothing under it and
        // still returns true, so the dialog closes.
        if (PositionStore::remove(stored ? stored->positionId : m_editor.position()->positionId))
            close();
    };
    m_model.alert.addConfirmAlert(title, u"Möchten Sie die Behandlungsposition jetzt löschen?"_s,
                                  Alert::Button::Red, forThisOpening(answered));
}

void TreatmentPositionDialog::abort()
{
    commitFocusedField();
    close();
}

void TreatmentPositionDialog::onShown()
{
    infoMode->close();
    m_editor.open(m_request, mayEdit());
    // Comes after open(), so listeners find the form already filled.
    emit opened();
}

void TreatmentPositionDialog::onHidden()
{
    // Resets the editor's position, which also makes answers still pending for this opening
    // ineffective.
    m_editor.close();
    m_request = {};
}

// Fast entry needs no treatment. Otherwise the current one must be open and the position without a
// valid hitNotifyDate. A request without a position can never be edited.
bool TreatmentPositionDialog::mayEdit() const
{
    const auto &treatment = m_model.currentTreatment();
    return m_request.position
        && (m_request.fastEntry
            || (treatment && treatment->isOpen() && !m_request.position->hitNotifyDate.isValid()));
}

bool TreatmentPositionDialog::isNewLine() const
{
    // Outside fast entry the editor must be open, as its position is read without a test for null.
    return m_request.fastEntry || m_editor.position()->positionId == NO_KEY;
}

// A synchronisation may have run under the dialog, as when an alert's answer started one: an upload gives the
// position and its treatment the server's keys, and a download may take either away.
bool TreatmentPositionDialog::hasTreatment() const
{
    if (m_request.fastEntry || m_model.currentTreatment())
        return true;
    WendrixUtils::sayDeletedMeanwhile(m_model.alert, u"Position nicht gespeichert"_s, u"Die Behandlung"_s,
                                      u"Sie"_s);
    return false;
}

// Null means that saving must stop and the user has been told why. A new line has no stored
// counterpart yet, so the editor's own copy is returned.
std::shared_ptr<TreatmentPositionVO> TreatmentPositionDialog::positionNow()
{
    if (!hasTreatment())
        return nullptr;
    if (isNewLine())
        return m_editor.position();
    const auto stored = PositionStore::storedOf(*m_editor.position());
    if (!stored)
        PositionStore::editTarget().sayDeletedMeanwhile();
    return stored;
}

// Stores nothing itself: saving goes on in the callback, once the batch decision is there. A
// failed check shows its message and leaves the form open as it is.
void TreatmentPositionDialog::validateTreatmentData(Then then)
{
    commitFocusedField();
    const auto current = positionNow();
    if (!current)
        return;
    if (const auto failure = PositionChecks::firstFailure(m_editor, *current, m_request.fastEntry))
        return m_model.alert.addShowAlert(failure->title, failure->text);

    // A fresh position with only the form's contents, so the check works on neither the editor's
    // copy nor the stored line.
    const auto entered = std::make_shared<TreatmentPositionVO>();
    m_editor.writeTo(*entered);
    ChargeReverseUtil::checkChargeReverseVersion(entered, forThisOpening([this, then](const auto &decision) {
                                                     saveTreatmentPosition(decision, then);
                                                 }));
}

void TreatmentPositionDialog::saveTreatmentPosition(const ChargeReverseUtil::Decision &decision, Then then)
{
    // The user may have been logged out while a question was open.
    if (!hasTreatment() || !mayEdit())
        return;
    // Has to precede the saving below, because writeResult() reads the tax from the form. A rate
    // that is not finite means that the decision leaves the entered tax alone.
    if (std::isfinite(decision.tax))
        m_editor.setTax(decision.tax);
    const auto writeForm = [this, &decision](TreatmentPositionVO &line) {
        m_editor.writeResult(line);
        line.chargeReverseVersion = decision.reverseVersion;
    };
    // When nothing was stored the dialog stays open, so the user's input is not lost.
    if (isNewLine() ? !PositionStore::saveNew(m_editor.position(), m_request, writeForm)
                    : !PositionStore::saveEdited(*m_editor.position(), m_request, writeForm))
        return;
    close();

    if (then == Then::Reopen) {
        // Delayed until this dialog has finished closing its own opening; the fresh position then
        // starts the next one.
        DelayManager::call(this, [this] {
            emit m_model.eventShowContentDialog(Request{.position = std::make_shared<TreatmentPositionVO>()});
        });
    }
}

#pragma once

#include "utils/ChargeReverseUtil.h"
#include "views/DialogView.h"
#include "views/controls/InfoMode.h"
#include "views/treatment/position/PositionEditor.h"

/// Creates, changes and deletes one position. One of a closed or billed treatment, or one that has been
/// reported to HIT, is only shown.
class TreatmentPositionDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PositionEditor *editor READ editor CONSTANT)
    Q_PROPERTY(InfoMode *infoMode MEMBER infoMode CONSTANT)
    Q_PROPERTY(bool dialogEnabled READ dialogEnabled NOTIFY opened)
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    Q_PROPERTY(QString title READ title NOTIFY opened)
    Q_PROPERTY(QString status READ status NOTIFY opened)

public:
    using Request = SystemEvent::EditPosition;

    void setRequest(const Request &request);

    PositionEditor *editor() { return &m_editor; }
    bool dialogEnabled() const { return isShown() && m_editor.isEditable(); }
    bool isNew() const { return m_editor.position() && m_editor.position()->positionId == NO_KEY; }
    QString title() const;

    /// Why the form cannot be changed.
    QString status() const;

    Q_INVOKABLE void setSingleQuantity(bool on);

    /// Hands the position to the article picker, which opens this dialog again.
    Q_INVOKABLE void openMedicineList();

    Q_INVOKABLE void save();

    /// Saves, and outside fast entry opens the dialog again for the next line.
    Q_INVOKABLE void saveAndContinue();

    Q_INVOKABLE void deletePosition();
    Q_INVOKABLE void abort();

    InfoMode *const infoMode = new InfoMode(this);

signals:
    void opened();
    void quantityFocusRequested();

private:
    enum class Then { Close, Reopen };

    void onShown() override;
    void onHidden() override;
    bool mayEdit() const;
    bool isNewLine() const;
    /// Whether the treatment is still there, outside fast entry; the user is told when it is not.
    bool hasTreatment() const;
    /// The position as it stands now: the stored one that the dialog edits, or the dialog's own copy of a new
    /// one. None, with the user told, when a download has taken it or its treatment away.
    std::shared_ptr<TreatmentPositionVO> positionNow();
    void validateTreatmentData(Then then);
    void saveTreatmentPosition(const ChargeReverseUtil::Decision &decision, Then then);

    /// An answer comes late, and counts only for the opening that asked.
    template <class Handler>
    auto forThisOpening(Handler handler);

    Request m_request;
    PositionEditor m_editor;
};

#pragma once

#include "views/DialogView.h"
#include "views/renderer/Rows.h"

/// Lets the user choose the position that takes over the amount of another.
class TreatmentPositionRowDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *positions MEMBER positions CONSTANT)
    Q_PROPERTY(QString question READ question NOTIFY stateChanged)
    Q_PROPERTY(bool showConfirmButton READ showConfirmButton NOTIFY stateChanged)

public:
    using Request = SystemEvent::TransferAmount;

    TreatmentPositionRowDialog();

    void setRequest(const Request &request);

    /// Names the amount and the line that gives it.
    QString question() const;

    /// Whether the selected target has passed the checks.
    bool showConfirmButton() const { return m_approved && m_approved == positions->current(); }

    Q_INVOKABLE void moveAmount();

    RecordModel<TreatmentPositionVO> *const positions = new RecordModel(Rows::treatmentPosition(), this);

signals:
    void stateChanged();

private:
    void onHidden() override { setRequest({}); }
    void validate();
    void approve(std::shared_ptr<TreatmentPositionVO> target);

    std::shared_ptr<TreatmentPositionVO> m_currentPosition;
    std::shared_ptr<TreatmentPositionVO> m_approved;
};

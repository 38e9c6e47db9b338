#pragma once

#include "views/DialogView.h"
#include "views/controls/RecordModel.h"

/// Ticks the veterinarians whose appointments the calendar shows beside one's own.
class ScheduleMedicsDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router creates it")
    Q_PROPERTY(RowModel *medics READ medics CONSTANT)

public:
    using Request = SystemEvent::ChooseScheduleMedics;

    ScheduleMedicsDialog();

    void setRequest(const Request &);
    RowModel *medics() const { return m_medics; }

protected:
    void onHidden() override;

private:
    RecordModel<MedicVO> *m_medics;
};

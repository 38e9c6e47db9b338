#pragma once

#include "views/DialogView.h"
#include "views/renderer/Rows.h"

/// Ticks the veterinarians whose appointments the calendar shows beside one's own.
class ScheduleMedicsDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *medics MEMBER medics CONSTANT)

public:
    using Request = SystemEvent::ChooseScheduleMedics;

    ScheduleMedicsDialog();

    void setRequest(const Request &);

    RecordModel<MedicVO> *const medics = new RecordModel(Rows::medic(), this);

private:
    void onHidden() override;
};

#pragma once

#include "views/DialogView.h"
#include "views/controls/FieldText.h"
#include "views/renderer/Rows.h"

/// Lets the user tick the animals that a treatment concerns, and hands their names back as one text.
class TreatmentIdentitiesDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *rows MEMBER rows CONSTANT)
    Q_PROPERTY(FieldText *searchText MEMBER searchText CONSTANT)

public:
    using Request = SystemEvent::ChooseIdentities;

    TreatmentIdentitiesDialog();

    void setRequest(const Request &request) { m_request = request; }

    /// Only hides rows: their ticks stay and count.
    Q_INVOKABLE void search();
    Q_INVOKABLE void accept();

    RecordModel<PatientVO> *const rows = new RecordModel(Rows::identities(), this);
    FieldText *const searchText = new FieldText(this);

private:
    void onShown() override;
    void onHidden() override { m_request.callback = nullptr; }
    void toggle(int row);

    Request m_request;
};

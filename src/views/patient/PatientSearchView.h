#pragma once

#include "collections/PatientCollection.h"
#include "views/BaseView.h"
#include "views/controls/FieldText.h"
#include "views/renderer/Rows.h"

/// Finds a patient of any customer by name, and makes it and its owner current.
class PatientSearchView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *liPatients MEMBER liPatients CONSTANT)
    Q_PROPERTY(FieldText *tiSearch MEMBER tiSearch CONSTANT)
    Q_PROPERTY(bool prepared MEMBER m_prepared NOTIFY preparedChanged)

public:
    PatientSearchView();

    void creationComplete() override { emit m_model.eventPatientSearchViewComplete(); }

    /// Makes a row of every patient with a name. A search reads these rows, never the records.
    void prepare();
    Q_INVOKABLE void search();

    RecordModel<PatientSearchItemVO> *const liPatients = new RecordModel(Rows::patientSearch(), this);
    FieldText *const tiSearch = new FieldText(this);

signals:
    void preparedChanged();

private:
    void onShown() override;
    void onHidden() override;

    void choose(const PatientSearchItemVO &row);

    PatientCollection m_rows;
    bool m_prepared = false;
};

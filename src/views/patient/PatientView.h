#pragma once

#include "views/BaseView.h"
#include "views/StripAction.h"
#include "views/controls/FieldText.h"
#include "views/renderer/Rows.h"

/// Lists the patients of the current customer and carries out the patient actions.
class PatientView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(RowModel *liPatients MEMBER liPatients CONSTANT)
    Q_PROPERTY(FieldText *tiSearch MEMBER tiSearch CONSTANT)

public:
    void creationComplete() override;
    void patientEditHandler(StripAction action);

    QString title() const;
    Q_INVOKABLE void search();

    RecordModel<PatientVO> *const liPatients = new RecordModel(Rows::patient(), this);
    FieldText *const tiSearch = new FieldText(this);

signals:
    void titleChanged();
    void scrollToTopRequested();

private:
    void onShown() override;
    void onHidden() override;

    void applyFilter();
    void showCurrent();
    void forgetSearch();
    void choose(const std::shared_ptr<PatientVO> &patient);
    void askToRemove(const PatientVO &patient);
};

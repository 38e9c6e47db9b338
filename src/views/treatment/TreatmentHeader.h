#pragma once

#include "views/controls/Choice.h"
#include "views/controls/FieldDate.h"
#include "vo/AllRecords.h"

/// The fields of the header dialog, how they are filled from a treatment and written to one, and the rules
/// that tie the switches together.
class TreatmentHeader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The header dialog provides it")
    Q_PROPERTY(FieldText *type MEMBER type CONSTANT)
    Q_PROPERTY(FieldDate *date MEMBER date CONSTANT)
    Q_PROPERTY(FieldText *info MEMBER info CONSTANT)
    Q_PROPERTY(FieldText *identity MEMBER identity CONSTANT)
    Q_PROPERTY(FieldText *location MEMBER location CONSTANT)
    Q_PROPERTY(FieldText *animalQuantity MEMBER animalQuantity CONSTANT)
    Q_PROPERTY(FieldText *diagnosis MEMBER diagnosis CONSTANT)
    Q_PROPERTY(FieldText *qsAnimalQuantity MEMBER qsAnimalQuantity CONSTANT)
    Q_PROPERTY(FieldText *animalWeight MEMBER animalWeight CONSTANT)
    Q_PROPERTY(ChoiceModel *company MEMBER company CONSTANT)
    Q_PROPERTY(ChoiceModel *qsIndication MEMBER qsIndication CONSTANT)
    Q_PROPERTY(bool repetition READ repetition NOTIFY switchesChanged)
    Q_PROPERTY(bool chargeReceipt READ chargeReceipt NOTIFY switchesChanged)
    Q_PROPERTY(bool ledger READ ledger NOTIFY switchesChanged)
    Q_PROPERTY(bool patientBound READ isPatientBound NOTIFY switchesChanged)
    Q_PROPERTY(QString patientLabel READ patientLabel NOTIFY switchesChanged)

public:
    TreatmentHeader();

    /// A treatment without a key is filled in from the current customer and patient.
    void load(const TreatmentVO &treatment);

    /// Refuses nothing: a text that is no number counts as none.
    void writeTo(TreatmentVO &treatment) const;

    bool repetition() const { return m_repetition; }
    Q_INVOKABLE void setRepetition(bool on);

    bool chargeReceipt() const { return m_chargeReceipt; }
    Q_INVOKABLE void setChargeReceipt(bool on);

    /// Can be on only with the charge receipt.
    bool ledger() const { return m_ledger; }
    Q_INVOKABLE void setLedger(bool on);

    /// Can be changed only in a new treatment.
    bool isPatientBound() const { return m_patientBound; }
    Q_INVOKABLE void setPatientBound(bool bound);

    /// Empty when there is no patient to bind.
    QString patientLabel() const;

    /// The stored patient that a new treatment is bound to; none when it is bound to no patient.
    std::shared_ptr<PatientVO> boundPatient() const { return m_patientBound ? m_patient : nullptr; }

    FieldText *const type = new FieldText(this);
    FieldDate *const date = new FieldDate(this);
    FieldText *const info = new FieldText(this);
    FieldText *const identity = new FieldText(this);
    FieldText *const location = new FieldText(this);
    FieldText *const animalQuantity = new FieldText(this);
    FieldText *const diagnosis = new FieldText(this);
    FieldText *const qsAnimalQuantity = new FieldText(this);
    FieldText *const animalWeight = new FieldText(this);
    Choice<CompanyVO> *const company = new Choice<CompanyVO>(this);
    Choice<QSIndicationVO> *const qsIndication = new Choice<QSIndicationVO>(this);

signals:
    void switchesChanged();

    /// After every input of the user, whatever the field.
    void edited();

private:
    void loadCompanies(double companyId);
    void proposeFromSelection();
    void writeOrigin(TreatmentVO &treatment) const;
    void reportSwitch();

    bool m_isNew = false;
    bool m_repetition = false;
    bool m_chargeReceipt = false;
    bool m_ledger = false;
    bool m_patientBound = false;
    std::shared_ptr<PatientVO> m_patient;
};

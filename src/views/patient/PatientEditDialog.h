#pragma once

#include "views/DialogView.h"
#include "views/controls/Choice.h"
#include "views/controls/FieldDate.h"
#include "views/controls/InfoMode.h"

/// Creates a patient of the current customer, or changes one by way of a copy.
class PatientEditDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY patientChanged)
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY patientChanged)
    Q_PROPERTY(FieldText *tiName MEMBER tiName CONSTANT)
    Q_PROPERTY(FieldText *tiIdentifier MEMBER tiIdentifier CONSTANT)
    Q_PROPERTY(FieldText *tiScilSpeciesId MEMBER tiScilSpeciesId CONSTANT)
    Q_PROPERTY(FieldText *tiRace MEMBER tiRace CONSTANT)
    Q_PROPERTY(FieldText *tiGender MEMBER tiGender CONSTANT)
    Q_PROPERTY(FieldText *tiColor MEMBER tiColor CONSTANT)
    Q_PROPERTY(FieldText *tiPetPass MEMBER tiPetPass CONSTANT)
    Q_PROPERTY(FieldText *tiChipCode MEMBER tiChipCode CONSTANT)
    Q_PROPERTY(FieldText *tiLifeId MEMBER tiLifeId CONSTANT)
    Q_PROPERTY(FieldText *taMemo MEMBER taMemo CONSTANT)
    Q_PROPERTY(ChoiceModel *cmbSpecies MEMBER cmbSpecies CONSTANT)
    Q_PROPERTY(FieldDate *dateSpinner MEMBER dateSpinner CONSTANT)
    Q_PROPERTY(bool birthDateKnown READ isBirthDateKnown NOTIFY patientChanged)
    Q_PROPERTY(bool dead MEMBER m_dead NOTIFY patientChanged)
    Q_PROPERTY(bool foodProvider MEMBER m_foodProvider NOTIFY patientChanged)
    Q_PROPERTY(InfoMode *infoMode MEMBER infoMode CONSTANT)

public:
    using Request = SystemEvent::EditPatient;

    PatientEditDialog();

    void setRequest(const Request &request);
    bool isNew() const { return m_patient && m_patient->patientId == NO_KEY; }
    QString ownerName() const;

    /// False while the spinner only shows its default date.
    bool isBirthDateKnown() const { return isNew() || (m_patient && m_patient->birthDate.isValid()); }

    Q_INVOKABLE void save();

    FieldText *const tiName = new FieldText(this);
    FieldText *const tiIdentifier = new FieldText(this);
    FieldText *const tiScilSpeciesId = new FieldText(this);
    FieldText *const tiRace = new FieldText(this);
    FieldText *const tiGender = new FieldText(this);
    FieldText *const tiColor = new FieldText(this);
    FieldText *const tiPetPass = new FieldText(this);
    FieldText *const tiChipCode = new FieldText(this);
    FieldText *const tiLifeId = new FieldText(this);
    FieldText *const taMemo = new FieldText(this);
    Choice<SpeciesVO> *const cmbSpecies = new Choice<SpeciesVO>(this);
    FieldDate *const dateSpinner = new FieldDate(this);
    InfoMode *const infoMode = new InfoMode(this);

signals:
    void patientChanged();

private:
    void onShown() override;
    void onHidden() override;

    void fillForm(const PatientVO &patient);
    void proposeIdentifier();
    void takeBirthDate();

    void readForm(PatientVO &patient, const PatientVO &copy) const;
    void add(const std::shared_ptr<PatientVO> &patient);
    void update();

    std::shared_ptr<PatientVO> m_patient; ///< The copy.
    QString m_identifierUUID;
    bool m_dead = false;
    bool m_foodProvider = false;
};

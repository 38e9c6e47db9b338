/*
 * Form state for one appointment, split in two for QML. Texts, dates and choices live in child
 * controls whose pointers never change, which is why their properties are CONSTANT. The flags and
 * the medic's name are plain members that share the one signal formChanged, so a single emit
 * refreshes the bindings to all of them.
 */
#pragma once

#include "views/DialogView.h"
#include "views/controls/Choice.h"
#include "views/controls/FieldDate.h"
#include "views/controls/FieldText.h"
#include "views/controls/InfoMode.h"

/// Creates, changes or deletes one appointment. It edits a copy; only saving reaches the list.
class ScheduleDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InfoMode *infoMode MEMBER infoMode CONSTANT)
    Q_PROPERTY(FieldText *name MEMBER name CONSTANT)
    Q_PROPERTY(FieldText *location MEMBER location CONSTANT)
    Q_PROPERTY(FieldText *notice MEMBER notice CONSTANT)
    Q_PROPERTY(FieldDate *start MEMBER start CONSTANT)
    Q_PROPERTY(FieldDate *end MEMBER end CONSTANT)
    Q_PROPERTY(ChoiceModel *medics MEMBER medics CONSTANT)
    Q_PROPERTY(ChoiceModel *types MEMBER types CONSTANT)
    Q_PROPERTY(bool fullTime MEMBER m_fullTime WRITE setFullTime NOTIFY formChanged)
    Q_PROPERTY(bool privateDate MEMBER m_privateDate NOTIFY formChanged)
    Q_PROPERTY(bool stored MEMBER m_stored NOTIFY formChanged)
    Q_PROPERTY(QString medicName MEMBER m_medicName NOTIFY formChanged)

public:
    using Request = SystemEvent::EditSchedule;

    ScheduleDialog();

    void setRequest(const Request &request);

    /// The user's switching: on, it makes the appointment fill the day of its start.
    void setFullTime(bool fullTime);

    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();

    // The controls are children of the dialog, which deletes them with itself; nothing else may
    // delete them.
    InfoMode *const infoMode = new InfoMode(this);
    FieldText *const name = new FieldText(this);
    FieldText *const location = new FieldText(this);
    FieldText *const notice = new FieldText(this);
    FieldDate *const start = new FieldDate(this);
    FieldDate *const end = new FieldDate(this);
    Choice<MedicVO> *const medics = new Choice<MedicVO>(this);
    Choice<ScheduleTypeVO> *const types = new Choice<ScheduleTypeVO>(&ScheduleTypeVO::name, this);

signals:
    void formChanged();

private:
    void onHidden() override;
    void selectMedic();
    bool checkInput();
    void writeForm(ScheduleVO &schedule) const;

    std::shared_ptr<ScheduleVO> m_schedule;
    // Assigning these members from C++ notifies nobody: formChanged has to be emitted afterwards,
    // or bound QML items keep the former values.
    QString m_medicName;
    bool m_fullTime = false;
    bool m_privateDate = false;
    bool m_stored = false;
};

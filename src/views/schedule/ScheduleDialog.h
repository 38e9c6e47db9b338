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
    QML_UNCREATABLE("The router creates it")
    Q_PROPERTY(InfoMode *infoMode MEMBER m_infoMode CONSTANT)
    Q_PROPERTY(FieldText *name MEMBER m_name CONSTANT)
    Q_PROPERTY(FieldText *location MEMBER m_location CONSTANT)
    Q_PROPERTY(FieldText *notice MEMBER m_notice CONSTANT)
    Q_PROPERTY(FieldDate *start MEMBER m_start CONSTANT)
    Q_PROPERTY(FieldDate *end MEMBER m_end CONSTANT)
    Q_PROPERTY(ChoiceModel *medics READ medics CONSTANT)
    Q_PROPERTY(ChoiceModel *types READ types CONSTANT)
    Q_PROPERTY(bool fullTime MEMBER m_fullTime WRITE setFullTime NOTIFY formChanged)
    Q_PROPERTY(bool privateDate MEMBER m_privateDate NOTIFY formChanged)
    Q_PROPERTY(bool stored MEMBER m_stored NOTIFY formChanged)
    Q_PROPERTY(QString medicName MEMBER m_medicName NOTIFY formChanged)

public:
    using Request = SystemEvent::EditSchedule;

    ScheduleDialog();

    void setRequest(const Request &request);

    ChoiceModel *medics() const { return m_medics; }
    ChoiceModel *types() const { return m_types; }

    /// The user's switching: on, it makes the appointment fill the day of its start.
    void setFullTime(bool fullTime);

    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();

signals:
    void formChanged();

protected:
    void onHidden() override;

private:
    void selectMedic();
    bool checkInput();
    void fillCopy();

    std::shared_ptr<ScheduleVO> m_schedule;
    InfoMode *m_infoMode = new InfoMode(this);
    FieldText *m_name = new FieldText(this);
    FieldText *m_location = new FieldText(this);
    FieldText *m_notice = new FieldText(this);
    FieldDate *m_start = new FieldDate(this);
    FieldDate *m_end = new FieldDate(this);
    Choice<MedicVO> *m_medics = new Choice<MedicVO>(this);
    Choice<ScheduleTypeVO> *m_types = new Choice<ScheduleTypeVO>(&ScheduleTypeVO::name, this);
    QString m_medicName;
    bool m_fullTime = false;
    bool m_privateDate = false;
    bool m_stored = false;
};

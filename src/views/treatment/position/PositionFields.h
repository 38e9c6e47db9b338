/*
 * Holds the inputs of a position as child objects that QML reads through constant properties,
 * while C++ uses the same members directly. load() and writeTo() exchange their contents with a
 * position, and a subclass adds the calculations and listens to edited() to learn of the user's
 * input. The texts are the form's state: amounts are parsed from them again at each use through
 * amount() and factorValue(), so no second copy can drift away from what is shown.
 */
#pragma once

#include "views/controls/Choice.h"
#include "views/controls/FieldDate.h"
#include "vo/AllRecords.h"

/// The inputs of the position editor, and how they are filled from a position and written to one.
class PositionFields : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The position editor provides it")
    Q_PROPERTY(FieldText *name MEMBER name CONSTANT)
    Q_PROPERTY(FieldText *lineNo MEMBER lineNo CONSTANT)
    Q_PROPERTY(FieldText *type MEMBER type CONSTANT)
    Q_PROPERTY(FieldText *quantity MEMBER quantity CONSTANT)
    Q_PROPERTY(FieldText *description MEMBER description CONSTANT)
    Q_PROPERTY(FieldText *price MEMBER price CONSTANT)
    Q_PROPERTY(FieldText *grossPrice MEMBER grossPrice CONSTANT)
    Q_PROPERTY(FieldText *tax MEMBER tax CONSTANT)
    Q_PROPERTY(FieldText *discount MEMBER discount CONSTANT)
    Q_PROPERTY(FieldText *factor MEMBER factor CONSTANT)
    Q_PROPERTY(FieldText *idleTimeMeat MEMBER idleTimeMeat CONSTANT)
    Q_PROPERTY(FieldText *idleTimeMilk MEMBER idleTimeMilk CONSTANT)
    Q_PROPERTY(FieldText *waitingTimeInfo MEMBER waitingTimeInfo CONSTANT)
    Q_PROPERTY(FieldText *thvInfo MEMBER thvInfo CONSTANT)
    Q_PROPERTY(FieldText *applicationType MEMBER applicationType CONSTANT)
    Q_PROPERTY(FieldText *applicationDose MEMBER applicationDose CONSTANT)
    Q_PROPERTY(FieldText *applicationTerm MEMBER applicationTerm CONSTANT)
    Q_PROPERTY(FieldText *applicationTime MEMBER applicationTime CONSTANT)
    Q_PROPERTY(FieldText *qsApplicationDuration MEMBER qsApplicationDuration CONSTANT)
    Q_PROPERTY(FieldText *qsAmount MEMBER qsAmount CONSTANT)
    Q_PROPERTY(FieldText *hitOperateDuration MEMBER hitOperateDuration CONSTANT)
    Q_PROPERTY(FieldText *hitTreatmentDuration MEMBER hitTreatmentDuration CONSTANT)
    Q_PROPERTY(FieldDate *examinationDate MEMBER examinationDate CONSTANT)
    Q_PROPERTY(ChoiceModel *charge MEMBER charge CONSTANT)
    Q_PROPERTY(ChoiceModel *thvPreset MEMBER thvPreset CONSTANT)
    Q_PROPERTY(ChoiceModel *qsApplication MEMBER qsApplication CONSTANT)
    Q_PROPERTY(ChoiceModel *qsAmountUnit MEMBER qsAmountUnit CONSTANT)

public:
    // The inputs already exist when the body runs, as their initializers come first; it can
    // therefore find and connect them as children.
    PositionFields();

    // Empties selections and texts and sets the date to the present day; edited inputs are lost
    // without a question.
    void clear();

    /// These two leave out the gross amount and the examination date.
    void load(const TreatmentPositionVO &position);
    // Overwrites only what the form holds. Keys such as positionId and treatmentId stay as they
    // are on the position passed in.
    void writeTo(TreatmentPositionVO &position) const;

    /// Trimmed and in upper case.
    QString typeText() const { return type->text().trimmed().toUpper(); }

    /// A whole number; 0 for a text that is no number.
    double factorValue() const;

    /// NaN for a text that is no number.
    static double amount(const FieldText *field) { return WendrixUtils::formatDotNumber(field->text()); }

    // Each input is a child of this object and is deleted with it. A new FieldText is cleared and
    // reports edited() by itself, but load() and writeTo() pass it over until it has a table entry
    // or a line of its own there.
    FieldText *const name = new FieldText(this);
    FieldText *const lineNo = new FieldText(this);
    // load() puts in the first letter only; typeText() gives the form to compare with.
    FieldText *const type = new FieldText(this);
    FieldText *const quantity = new FieldText(this);
    FieldText *const description = new FieldText(this);
    // The net of the whole line, not of one unit: the quantity is already multiplied in. It is
    // stored as basePrice.
    FieldText *const price = new FieldText(this);
    // Derived from price and tax and never written to a position. An amount typed here is turned
    // into a net first.
    FieldText *const grossPrice = new FieldText(this);
    // In percent, so 19 means that the gross is the net times 1.19.
    FieldText *const tax = new FieldText(this);
    FieldText *const discount = new FieldText(this);
    FieldText *const factor = new FieldText(this);
    FieldText *const idleTimeMeat = new FieldText(this);
    FieldText *const idleTimeMilk = new FieldText(this);
    FieldText *const waitingTimeInfo = new FieldText(this);
    FieldText *const thvInfo = new FieldText(this);
    FieldText *const applicationType = new FieldText(this);
    FieldText *const applicationDose = new FieldText(this);
    FieldText *const applicationTerm = new FieldText(this);
    FieldText *const applicationTime = new FieldText(this);
    FieldText *const qsApplicationDuration = new FieldText(this);
    FieldText *const qsAmount = new FieldText(this);
    FieldText *const hitOperateDuration = new FieldText(this);
    FieldText *const hitTreatmentDuration = new FieldText(this);
    // Filled and written by PositionEditor, and only while that offers the date row.
    FieldDate *const examinationDate = new FieldDate(this);
    // Only its text is written to the position, not a key of the selected batch.
    Choice<ChargeVO> *const charge = new Choice<ChargeVO>(this);
    // A choice here replaces the text of thvInfo; the selection itself is not stored.
    Choice<TextItem> *const thvPreset = new Choice<TextItem>(this);
    Choice<QSApplicationVO> *const qsApplication = new Choice<QSApplicationVO>(this);
    Choice<QSAmountUnitVO> *const qsAmountUnit = new Choice<QSAmountUnitVO>(this);

signals:
    /// After every input of the user, whatever the field.
    void edited();
};

#pragma once

#include "events/SystemEvent.h"
#include "views/treatment/position/PositionFields.h"
#include "views/treatment/position/PositionPricing.h"

/// One position while it is edited: keeps net, gross and description in step with what the user enters, and
/// decides which rows the form has. It works on a copy and stores nothing.
class PositionEditor : public PositionFields
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The position dialog provides it")
    Q_PROPERTY(bool singleQuantity READ singleQuantity NOTIFY stateChanged)
    Q_PROPERTY(bool offersSingleQuantity READ offersSingleQuantity NOTIFY stateChanged)
    Q_PROPERTY(bool offersDate READ offersDate NOTIFY stateChanged)

public:
    PositionEditor();

    /// An editor that is not `editable` takes back every input.
    void open(const SystemEvent::EditPosition &request, bool editable);
    void close();

    bool isEditable() const { return m_editable; }

    /// The position as it was opened; null while the editor is closed. Each opening has its own.
    const std::shared_ptr<TreatmentPositionVO> &position() const { return m_position; }

    /// Writes what the form holds onto a position: a copy of the opened one, or of the stored one that it
    /// stands for.
    void writeResult(TreatmentPositionVO &position);

    bool offersSingleQuantity() const { return m_offersSingleQuantity; }
    bool offersDate() const { return m_offersDate; }

    /// Whether units are sold out of a pack.
    bool singleQuantity() const { return m_singleQuantity; }
    void setSingleQuantity(bool on);

    /// Takes the rate that the answer to a question has settled.
    void setTax(double rate);

signals:
    void stateChanged();

private:
    void whenLeft(FieldText *field, void (PositionEditor::*recompute)());
    void prefillPosition(const SystemEvent::EditPosition &request);
    void prefillBlank();
    void offerBatches();
    void checkPositionType();
    void findArticle();
    void takeBackInput();

    void calculatePrice();
    void calculateGrossPrice();
    void calculateNetPrice();
    void setQuantityDescription(const MedicineVO &article);

    std::shared_ptr<TreatmentPositionVO> m_position;
    std::shared_ptr<MedicineVO> m_currentMedicine; ///< Once found it stays, whatever name is typed.
    PositionPricing::Base m_base;
    bool m_editable = false;
    bool m_singleQuantity = false;
    bool m_offersSingleQuantity = false;
    bool m_offersDate = false;
};

#pragma once

#include "vo/AllRecords.h"

#include <QObject>

class Model;

/// What the treatment screen does to the current treatment and its positions, with the questions and refusals
/// that come first. Without a current treatment each does nothing.
class TreatmentActions : public QObject
{
    Q_OBJECT

public:
    explicit TreatmentActions(Model &model);

    void editTreatment();
    void removeTreatment();
    void addPosition();
    void addScale();

    /// Asks whether to restore the deleted treatment; `proceed` runs after that was done.
    void offerRestore(std::function<void()> proceed = {});

    /// Opens the editor, or offers to restore a deleted position.
    void openPosition(const std::shared_ptr<TreatmentPositionVO> &position);

    void transferAmount(const std::shared_ptr<TreatmentPositionVO> &source);

signals:
    void treatmentRemoved();

private:
    void whenExtensible(std::function<void()> extend);
    void refuseChange();

    Model &m_model;
};

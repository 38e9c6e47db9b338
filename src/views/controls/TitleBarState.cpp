/*
 * Tells whether the model has a current record of the kind that the title type names, and clears
 * that record on request. It keeps no copy of the selection: each query reads the model, whose
 * events it passes on.
 */
#include "views/controls/TitleBarState.h"

#include "utils/RecordNames.h"

#include "model/Model.h"

TitleBarState::TitleBarState(QObject *parent)
    : QObject(parent)
{
    const Model *model = Model::getInstance();
    // All six events lead here whatever the title type, so isTicked() may be unchanged afterwards.
    for (const auto event : {&Model::eventCurrentCustomerSet, &Model::eventCurrentCustomerRemoved,
                             &Model::eventCurrentPatientSet, &Model::eventCurrentPatientRemoved,
                             &Model::eventCurrentTreatmentSet, &Model::eventCurrentTreatmentRemoved})
        connect(model, event, this, &TitleBarState::selectionChanged);
    connect(model, &Model::onlineChanged, this, &TitleBarState::onlineChanged);
}

bool TitleBarState::isTicked() const
{
    const Model &model = *Model::getInstance();
    return (m_titleType == Model::CONST_CUSTOMER && model.currentCustomer())
        || (m_titleType == Model::CONST_PATIENT && model.currentPatient())
        || (m_titleType == Model::CONST_TREATMENT && model.currentTreatment());
}

bool TitleBarState::isOnline() const
{
    return Model::getInstance()->isOnline();
}

void TitleBarState::clearCurrent()
{
    // Past this check the title type is one of the three kinds, so the last branch below can only
    // mean the treatment.
    if (!isTicked())
        return;
    Model &model = *Model::getInstance();
    if (m_titleType == Model::CONST_CUSTOMER)
        model.setCurrentCustomer(nullptr);
    else if (m_titleType == Model::CONST_PATIENT)
        model.setCurrentPatient(nullptr);
    else
        model.setCurrentTreatment(nullptr);
}

QString TitleBarState::shown(const QString &title)
{
    return WendrixUtils::cutText(title, WendrixUtils::longestTextInLine);
}

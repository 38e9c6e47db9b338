#include "views/controls/ChoiceModel.h"

#include "model/Model.h"

ChoiceModel::ChoiceModel(QObject *parent)
    : RowModel(parent)
{
    connect(Model::getInstance(), &Model::eventClickOutside, this, &ChoiceModel::closeRequested);
    // An open list lies above everything, and would cover the alert.
    connect(&Model::getInstance()->alert, &Alert::currentChanged, this, &ChoiceModel::closeRequested);
    connect(Model::getInstance(), &Model::eventOrientationChanged, this, &ChoiceModel::closeRequested);
}

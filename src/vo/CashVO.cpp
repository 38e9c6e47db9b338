/*
 * Gives a cash record its server key or removes it, and saves the cash list afterwards.
 */
#include "vo/CashVO.h"

#include "model/Model.h"
#include "vo/Cascade.h"

void CashVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->cash, *this, newKey))
        return;
    setPkId(newKey);
    Model::getInstance()->saveLocalCash();
}

void CashVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    // Must come first, as Cascade::remove() may destroy this record.
    model->unsent.noteRemoval(*this);
    Cascade::remove(model->cash, *this, force);
    model->saveLocalCash();
}

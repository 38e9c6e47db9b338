/*
 * Deletes a holding by flagging it and saving the list.
 */
#include "vo/CompanyVO.h"

#include "model/Model.h"

void CompanyVO::removeItem(Force)
{
    setDeleted(true);
    Model::getInstance()->saveLocalCompanies();
}

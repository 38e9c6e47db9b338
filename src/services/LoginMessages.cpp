/*
 * Each function hands a fixed title and text to the shared Model's alert and changes nothing else,
 * so breaking off the login is left to the caller.
 */
#include "services/LoginMessages.h"

#include "model/Model.h"

using namespace Qt::StringLiterals;

void LoginMessages::medicDisabled()
{
    Model::getInstance()->alert.addShowAlert(
        u"Arzt deaktiviert"_s,
        u"Der von Ihnen angemeldete Arzt ist deaktiviert. Bitte wenden Sie sich an den zuständigen "
        "Administrator."_s);
}

void LoginMessages::noMedicAssigned()
{
    Model::getInstance()->alert.addShowAlert(
        u"Keine Arztzuweisung"_s,
        u"Der von Ihnen angemeldete Benuter ist keinem Arzt zugeordnet. Bitte wenden Sie sich an den "
        "zuständigen Administrator."_s);
}

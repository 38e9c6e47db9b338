#include "utils/StoredRecords.h"

#include "model/Model.h"

using namespace Qt::StringLiterals;

namespace WendrixUtils {

void sayDeletedMeanwhile(Alert &alert, const QString &title, const QString &record, const QString &pronoun)
{
    alert.addShowAlert(title,
                       u"%1 ist nicht mehr auf dem Gerät: %2 wurde inzwischen in der Praxis gelöscht."_s.arg(
                           record, pronoun));
}

QString heldBackChange(DataFile file, double key, const QString &record)
{
    if (!Model::getInstance()->heldBack.holds(file, key))
        return {};
    return u"%1 wurde in der Praxis geändert, doch die Änderung fand bei der letzten Synchronisation keinen "
           "Platz mehr auf dem Gerät. Damit sie nicht von den älteren Daten des Gerätes überschrieben wird, "
           "lässt sich hier erst wieder etwas ändern, wenn eine Synchronisation die Änderung übernommen "
           "hat."_s.arg(record);
}

void EditTarget::sayDeletedMeanwhile() const
{
    WendrixUtils::sayDeletedMeanwhile(Model::getInstance()->alert, title, record, pronoun);
}

void EditTarget::sayNotStored(const QString &why) const
{
    Model::getInstance()->alert.addShowAlert(title, why);
}

void EditTarget::requestSave() const
{
    Model::getInstance()->store.requestSave(file);
}

} // namespace WendrixUtils

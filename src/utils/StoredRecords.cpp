#include "utils/StoredRecords.h"

#include "model/Alert.h"

using namespace Qt::StringLiterals;

namespace WendrixUtils {

void sayDeletedMeanwhile(Alert &alert, const QString &title, const QString &record, const QString &pronoun)
{
    alert.addShowAlert(title,
                       u"%1 ist nicht mehr auf dem Gerät: %2 wurde inzwischen in der Praxis gelöscht."_s.arg(
                           record, pronoun));
}

} // namespace WendrixUtils

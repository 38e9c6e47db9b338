/*
 * Raises a single fault alert naming the given records, and stays silent when there are none.
 */
#include "model/LeftOut.h"

#include "model/Alert.h"
#include "model/NamedRecords.h"

using namespace Qt::StringLiterals;

namespace LeftOut {

void report(Alert &alert, const QString &why, const NamedRecords &records)
{
    if (!records.isEmpty())
        alert.addShowFaultAlert(u"Daten nicht übernommen"_s, why, records.names());
}

} // namespace LeftOut

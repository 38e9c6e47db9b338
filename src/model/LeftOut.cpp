#include "model/LeftOut.h"

#include "model/Alert.h"

using namespace Qt::StringLiterals;

namespace LeftOut {

void report(Alert &alert, const QString &why, const QStringList &records)
{
    if (!records.isEmpty())
        alert.addShowFaultAlert(u"Daten nicht übernommen"_s, why, records.join(u'\n'));
}

} // namespace LeftOut

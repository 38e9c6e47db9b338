#pragma once

#include <QString>

class Alert;
class NamedRecords;

namespace LeftOut {

/// Names in one alert the records that the app did not take over, a line for each in its details: `why` says
/// what was wrong with them and whom to ask.
void report(Alert &alert, const QString &why, const NamedRecords &records);

} // namespace LeftOut

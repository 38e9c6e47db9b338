#pragma once

#include <QStringList>

class Alert;

namespace LeftOut {

/// Names in one alert the records that the app did not take over, a line for each: `why` says what was wrong
/// with them and whom to ask.
void report(Alert &alert, const QString &why, const QStringList &records);

} // namespace LeftOut

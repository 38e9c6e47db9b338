#pragma once

#include <QString>

class Model;

/// A new customer or patient that is lost with a damaged data file comes back with no download. What was
/// recorded for it would be out of the user's reach, and would stop every upload for want of a server key.
namespace Placeholders {

inline const QString customerName = QStringLiteral("Unbekannter Kunde");
inline const QString patientName = QStringLiteral("Unbekannter Patient");

/// Adds a record, for the user to name or delete, under each temporary customer or patient key that is
/// referred to but missing.
void addForLostRecords(Model &model);

} // namespace Placeholders

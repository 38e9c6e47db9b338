#pragma once

/// The refusals that the online and the offline login have in common.
namespace LoginMessages {

void medicDisabled();
void noMedicAssigned();

} // namespace LoginMessages

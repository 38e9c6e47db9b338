#pragma once

#include "events/SystemEvent.h"

/// How the article picker fills a position for the position editor, which then prices and stores it. The
/// position is in no list. `chosenType` is the letter of the type button that is on, or empty.
namespace ArticlePosition {

/// The entries from which the user chooses for this article; none without a current treatment.
Records<WaitingTimeVO> offeredWaitingTimes(const MedicineVO &article);

void takeArticle(SystemEvent::EditPosition &request, const MedicineVO &article, const QString &chosenType);

/// After takeArticle(): the entry's values replace the article's.
void takeWaitingTime(SystemEvent::EditPosition &request, const WaitingTimeVO &entry);

/// Readies a new position that gets no article. A stored one stays as it is.
void prepareManual(TreatmentPositionVO &position, const QString &chosenType);

} // namespace ArticlePosition

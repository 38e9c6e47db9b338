#pragma once

#include "events/SystemEvent.h"

/// How the article picker fills a position for the position editor, which then prices and stores it. The
/// position is in no list. `chosenType` is the letter of the type button that is on, or empty.
namespace ArticlePosition {

/// The entries from which the user chooses for this article; none without a current treatment.
Records<WaitingTimeVO> offeredWaitingTimes(const MedicineVO &article);

void takeArticle(SystemEvent::EditPosition &request, const MedicineVO &article, const QString &chosenType);

/// Where a position is taken from an article, which decides two things of the copy: the picker trims the
/// article's application time and takes its QS amount as stored; a service package takes the time as stored
/// and a QS amount that is no number as 0.
enum class From { Picker, ServicePackage };

/// What every position taken from an article copies of it: its name, pack, batch, factor, application and QS
/// data, and the application time, the practice's where the article has none.
void copyArticle(TreatmentPositionVO &position, const MedicineVO &article, From from);

/// After takeArticle(): the entry's values replace the article's.
void takeWaitingTime(SystemEvent::EditPosition &request, const WaitingTimeVO &entry);

/// Readies a new position that gets no article. A stored one stays as it is.
void prepareManual(TreatmentPositionVO &position, const QString &chosenType);

} // namespace ArticlePosition

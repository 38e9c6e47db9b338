#include "views/treatment/FastEntry.h"

#include "model/Model.h"
#include "utils/Items.h"
#include "utils/TreatmentLines.h"

void FastEntry::takeOver(double treatmentId)
{
    Model &model = *Model::getInstance();
    Records<TreatmentPositionVO> positions = model.fastEntryPositions.source();
    std::erase_if(positions, [=](const auto &position) {
        return position->treatmentId != treatmentId || position->positionId != NO_KEY;
    });

    // A record has one home, so it leaves this list before it joins the other.
    model.fastEntryPositions.clear();
    const auto batch = model.treatmentPositions.batch();
    // The count starts one below the key of this moment, which is taken first and given to no record.
    WendrixUtils::temporaryPkId();
    for (const auto &position : positions) {
        position->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
        model.treatmentPositions.add(position);
    }
    if (!positions.empty())
        model.saveLocalTreatmentPositions();
    WendrixUtils::calculateVSum(treatmentId);
}

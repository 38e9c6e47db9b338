/*
 * Holds the predicates and list filters that decide which records the lists show. Those for
 * appointments and for the current treatment look at the model each time they run, so they follow
 * a later change of medic, selection or treatment. The customer filter keeps the search text it
 * was built with.
 */
#include "utils/Filters.h"

#include "model/Model.h"

namespace WendrixUtils {

namespace {

template <class T>
ListFilter<T> ofCurrentTreatment(const RecordList<T> &list)
{
    // Evaluated on each use, not when the filter is built. Without a current treatment the key is
    // NaN, which equals nothing, so the record test lets nothing through.
    const auto currentKey = [] {
        const auto &current = Model::getInstance()->currentTreatment();
        return current ? current->treatmentId : NaN;
    };
    // The list is captured by reference and has to outlive the filter.
    return {[=](const T &record) { return record.treatmentId == currentKey(); },
            [=, &list] { return list.where(&T::treatmentId, currentKey()); }};
}

} // namespace

bool arrayScheduleFilter(const ScheduleVO &schedule)
{
    const auto &medic = Model::getInstance()->medic;
    return medic && !schedule.deleted && schedule.medicId == medic->medicId;
}

ListFilter<CustomerVO> filterCustomers(const QString &searchText)
{
    if (searchText.isEmpty())
        return {};
    // The keys of the search name and the name, as CustomerVO::searchTexts() gives them to the index.
    const auto passes = [text = searchText.toLower()](FoldedTexts::Key searchName, FoldedTexts::Key name) {
        return FoldedTexts::startsWith(searchName, text) || FoldedTexts::contains(name, text);
    };
    return {
        .accepts =
            [=](const CustomerVO &customer) {
                return passes(FoldedTexts::wholeKey(customer.searchName.toLower()),
                              FoldedTexts::wholeKey(customer.name.toLower()))
                    == FoldedTexts::Match::Yes;
            },
        .acceptsTexts = [=](FoldedTexts::Texts texts) { return passes(texts[0], texts[1]); },
    };
}

bool filterMedics(const MedicVO &medic)
{
    return !medic.deleted && medic.calendar;
}

bool filterSchedules(const ScheduleVO &schedule)
{
    if (schedule.deleted)
        return false;
    const Model *model = Model::getInstance();
    // For the logged-in veterinarian `calendar` alone decides and `selected` is ignored; for the
    // others it is the reverse.
    if (model->medic && model->medic->medicId == schedule.medicId)
        return model->medic->calendar;
    const auto &medics = model->medics.view();
    return std::any_of(medics.begin(), medics.end(), [&](const auto &medic) {
        return medic->medicId == schedule.medicId && medic->selected;
    });
}

ListFilter<TreatmentPositionVO> filterTreatmentPositions()
{
    return ofCurrentTreatment(Model::getInstance()->treatmentPositions);
}

ListFilter<TreatmentImageVO> filterTreatmentImages()
{
    return ofCurrentTreatment(Model::getInstance()->treatmentImages);
}

Records<TreatmentPositionVO> arrayFilterPostionByTreatmentId(double treatmentId)
{
    return Model::getInstance()->treatmentPositions.where(&TreatmentPositionVO::treatmentId, treatmentId);
}

void resetScheduleMedicFilter()
{
    Model *model = Model::getInstance();
    // Loops over a copy of the view, so the list may rebuild its own while the flags change. With
    // the flags cleared, filterSchedules() passes only the logged-in veterinarian's appointments.
    for (const auto &medic : Records<MedicVO>(model->medics.view()))
        medic->set(&MedicVO::selected, false);
    model->schedules.setFilter({filterSchedules});
    model->refreshScheduleCollection();
    model->saveLocalMedics();
}

} // namespace WendrixUtils

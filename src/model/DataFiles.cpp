#include "model/DataFiles.h"

#include "amf/Codec.h"
#include "amf/CutTexts.h"
#include "model/DeviceBudget.h"
#include "model/Model.h"
#include "model/NamedRecords.h"
#include "model/Referrers.h"
#include "utils/Filters.h"
#include "utils/Items.h"
#include "vo/ClassNames.h"
#include "vo/Keys.h"

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

/// The key alone tells the user nothing: the record is named as one finds it, a payment by its amount and
/// date.
template <class T>
void nameByKey(NamedRecords &named, DataFile file, const T &record)
{
    constexpr auto own = Keys::ownKeyOf(std::type_identity<T>());
    named.addByKey(DataFiles::row(file).name, QLatin1StringView(RecordFields::nameOf(own)),
                   WendrixUtils::getNumberString(record.pkId()), record);
}

/// What becomes of a record that a start leaves out: it is named where the practice may lack it, and a
/// photo keeps its file, which cannot be taken again, until a photo names it.
template <class T>
void leaveOut(Model &model, DataFile file, const T &record, bool mayBeUnsent, NamedRecords &named)
{
    if constexpr (std::is_same_v<T, TreatmentImageVO>)
        model.unsent.keepFileOf(record);
    else
        (void)model;
    if (mayBeUnsent)
        nameByKey(named, file, record);
}

/// Settles a record that its file held under the key of the one kept. A new one that nothing refers to takes
/// a key of its own, and a fresh identifier if it had the other's, so that the server does not take it for
/// a repeat of the other; one that waited for the upload is named otherwise.
template <class T>
void settleTwin(Model &model, RecordList<T> &list, DataFile file, const std::shared_ptr<T> &twin,
                const DataFiles::References &referred, DataFiles::LeftOutAtStart &leftOut)
{
    const double key = twin->pkId();
    const auto kept = list.find(key);
    // A record under a temporary key has never reached the practice, whatever its flags say.
    const bool isNew = Keys::isTemporaryKey(key) && !twin->isDeleted();
    if (kept && isNew && !referred.contains(key)) {
        twin->setPkId(model.temporaryKeys.next(model.clock().now()));
        twin->appPkId = WendrixUtils::getNumberString(twin->pkId());
        if (twin->appUUID == kept->appUUID)
            twin->appUUID = WendrixUtils::createUID();
        list.add(twin);
        return;
    }
    leaveOut(model, file, *twin, isNew || twin->isPending(), leftOut.sharing);
    // What the device made under the key is the kept record's now.
    if constexpr (constexpr auto kind = Referrers::kindOf<T>) {
        if (kept && isNew)
            Referrers::moveTo(model, *kind, key, key, leftOut.disagreeing);
    }
}

/// Tells apart the records of the list that share one `appUUID` under different keys, by which the server
/// would take them for one record. Under each identity the one that the server may know keeps it: one with
/// the server's key, or else the first, which went first. Another that has never reached the practice takes
/// a fresh identity; one under a temporary key beside the server's may be that record itself, sent before
/// its answer was lost, and is left out and named.
template <class T>
void tellApart(Model &model, RecordList<T> &list, DataFile file, DataFiles::LeftOutAtStart &leftOut,
               std::vector<DataFile> &changed)
{
    std::unordered_map<QString, const T *> holders;
    holders.reserve(list.source().size());
    bool shared = false;
    for (const auto &record : list.source()) {
        if (record->appUUID.isEmpty())
            continue;
        const auto [holder, isFirst] = holders.try_emplace(record->appUUID, record.get());
        shared |= !isFirst;
        if (!isFirst && Keys::isTemporaryKey(holder->second->pkId()) && !Keys::isTemporaryKey(record->pkId()))
            holder->second = record.get();
    }
    if (!shared)
        return;

    Records<T> renamed;
    Records<T> left;
    for (const auto &record : list.source()) {
        if (record->appUUID.isEmpty() || !Keys::isTemporaryKey(record->pkId()))
            continue;
        const T *holder = holders.at(record->appUUID);
        if (holder == record.get())
            continue;
        (Keys::isTemporaryKey(holder->pkId()) ? renamed : left).push_back(record);
    }
    for (const auto &record : renamed)
        record->set(&T::appUUID, WendrixUtils::createUID());
    for (const auto &record : left) {
        leaveOut(model, file, *record, record->isPending(), leftOut.sharing);
        // The server has taken it for the record of its identity, and so are the records that refer to it.
        if constexpr (constexpr auto kind = Referrers::kindOf<T>)
            Referrers::moveTo(model, *kind, record->pkId(), holders.at(record->appUUID)->pkId(),
                              leftOut.disagreeing);
        list.remove(*record);
    }
    if (!renamed.empty() || !left.empty())
        changed.push_back(file);
}

/// Names a record that the start leaves out, as the user finds it where the device makes such records.
template <class T>
void nameLeftOut(NamedRecords &named, DataFile file, const T &record)
{
    if constexpr (std::is_base_of_v<IWendrixUniqueItem<T>, T>) {
        nameByKey(named, file, record);
    } else if constexpr (Keys::HasOwnKey<T>) {
        constexpr auto own = Keys::ownKeyOf(std::type_identity<T>());
        named.addLine(NamedRecords::byKey(DataFiles::row(file).name,
                                          QLatin1StringView(RecordFields::nameOf(own)),
                                          WendrixUtils::getNumberString(double(record.*own))));
    } else {
        named.addLine(DataFiles::row(file).name.toString());
    }
}

template <auto list, DataFile file, class T>
bool decodeInto(Model &model, RecordList<T> &into, QByteArrayView bytes)
{
    // Each record is charged to the device's budget as it is read, and one beyond it is dropped at once,
    // unless it waits for the upload.
    bool hasBadKey = false;
    auto records = amf::decodeSifted<T>(bytes, [&](const std::shared_ptr<T> &record, amf::BuiltTexts &built) {
        if constexpr (Keys::Checked<T>) {
            // A key that cannot be ours or the server's tells of a damaged file. Having noted the keys of one
            // only moves the next temporary keys further down.
            if (hasBadKey || Keys::check(*record, Keys::Origin::DataFile)) {
                hasBadKey = true;
                return false;
            }
            Keys::forEachKey(*record, [&](double key) { model.temporaryKeys.noteUsed(key); });
        }
        bool waits = false;
        if constexpr (std::is_base_of_v<IWendrixItem, T>)
            waits = record->isPending();
        if (model.store.chargeAtLoad(file, DeviceBudget::chargeOf(*record, built), waits))
            return true;
        nameLeftOut(model.store.beyondBudget(), file, *record);
        return false;
    });
    if (!records || hasBadKey)
        return false;
    if (records.hasCutTexts()) {
        for (const auto &record : *records) {
            if (amf::cutTextField(*record))
                return false;
        }
    }
    // A key held twice loads once; what still waits for the upload wins.
    Records<T> twins;
    if constexpr (Keys::HasOwnKey<T>) {
        Keys::keepOnePerKey(
            *records,
            [](const T &record) {
                if constexpr (std::is_base_of_v<IWendrixItem, T>)
                    return record.isPending();
                return false;
            },
            [&](std::shared_ptr<T> twin) { twins.push_back(std::move(twin)); });
    }
    into.setSource(std::move(*records));
    // The device makes records of these kinds, and the others are the server's, which a download brings anew.
    // Those left out are settled once every file is loaded; a copy the same as the one kept is that record.
    if constexpr (std::is_base_of_v<IWendrixUniqueItem<T>, T>) {
        for (auto &twin : twins) {
            if (amf::encode(twin) == amf::encode(into.find(twin->pkId())))
                continue;
            model.store.noteTwin(file,
                                 [&model, twin = std::move(twin)](const DataFiles::References &referred,
                                                                  DataFiles::LeftOutAtStart &leftOut) {
                                     settleTwin(model, model.*list, file, twin, referred, leftOut);
                                 });
        }
    }
    return true;
}

template <auto list, DataFile file>
constexpr DataFileRow::Codec listCodec{
    [](Model &model, QByteArrayView bytes) { return decodeInto<list, file>(model, model.*list, bytes); },
    [](Model &model) { return amf::encode((model.*list).source()); },
    [](const Model &model) { return DeviceBudget::chargeOf((model.*list).source()); },
    [](const Model &model, qsizetype &budget) { return (model.*list).encodeChangedParts(budget); },
    [](const Model &model) { return (model.*list).encodedParts(); },
};

/// The temporary keys that the list's records refer to.
template <class T>
void addReferences(const RecordList<T> &list, DataFiles::References &keys)
{
    for (const auto &record : list.source()) {
        for (const auto reference : Keys::fieldsOf(std::type_identity<T>()).references) {
            if (Keys::isTemporaryKey((*record).*reference))
                keys.insert((*record).*reference);
        }
    }
}

/// Gives the configuration a device id if it lacks one, and takes a password out of it. True if it did
/// either.
bool mendConfiguration(Model &model)
{
    ConfigurationVO &configuration = *model.configuration;
    const bool hasPassword = !configuration.password.isEmpty();
    const bool lacksDeviceId = configuration.deviceId.isEmpty();
    if (hasPassword)
        model.platform.credentials.setPassword(std::exchange(configuration.password, {}));
    if (lacksDeviceId)
        configuration.deviceId = WendrixUtils::createUID();
    return hasPassword || lacksDeviceId;
}

bool decodeConfiguration(Model &model, QByteArrayView bytes)
{
    const auto decoded = amf::decode<std::shared_ptr<ConfigurationVO>>(bytes);
    if (!decoded || !*decoded || amf::cutTextField(**decoded))
        return false;
    const auto &configuration = model.configuration = *decoded;
    if (mendConfiguration(model))
        model.saveLocalConfiguration();
    if (!configuration->autoLogin)
        configuration->loggedIn = false;
    if (configuration->office)
        model.office = configuration->office;
    if (configuration->medic)
        model.medic = configuration->medic;
    return true;
}

QByteArray encodeConfiguration(Model &model)
{
    model.configuration->office = model.office;
    model.configuration->medic = model.medic;
    mendConfiguration(model);
    return amf::encode(model.configuration);
}

template <auto list>
void showNothing(Model &model)
{
    (model.*list).setFilter(WendrixUtils::clearCollectionFilter);
}

template <auto operation>
void call(Model &model)
{
    (model.*operation)();
}

void sortCustomers(Model &model)
{
    model.customers.setSort(Model::customerSort);
}

void sortMedics(Model &model)
{
    model.medics.setSort(Model::medicsSort);
}

void filterSchedules(Model &model)
{
    model.schedules.setFilter({WendrixUtils::filterSchedules});
}

void schedulesWritten(Model &model)
{
    model.refreshScheduleCollection();
    model.setLocalNotifications();
}

using enum DataFile;

// clang-format off
constexpr std::array<DataFileRow, DataFiles::count> rows{{
    {Configuration, u"configuration", u"Speichere Konfiguration",
     {decodeConfiguration, encodeConfiguration, [](const Model &) { return std::size_t(0); }}},
    {Cash, u"cash", u"Speichere Kasse", listCodec<&Model::cash, Cash>},
    {Companies, u"companies", u"Speichere Betriebe", listCodec<&Model::companies, Companies>},
    {Countries, u"countries", u"Speichere Länder", listCodec<&Model::countries, Countries>},
    {Customers, u"customers", u"Speichere Kunden", listCodec<&Model::customers, Customers>,
     sortCustomers, nullptr, call<&Model::refreshCustomerCollection>},
    {Medics, u"medics", u"Speichere Ärzte", listCodec<&Model::medics, Medics>, sortMedics},
    {Patients, u"patients", u"Speichere Patienten", listCodec<&Model::patients, Patients>,
     showNothing<&Model::patients>, nullptr, call<&Model::refreshPatientCollection>},
    {QSAmountUnits, u"units", u"Speichere QS-Mengeneinheiten", listCodec<&Model::qsAmountUnits, QSAmountUnits>},
    {QSApplications, u"application", u"Speichere QS-Applikationen", listCodec<&Model::qsApplications, QSApplications>},
    {QSIndications, u"indication", u"Speichere QS-Indikationen", listCodec<&Model::qsIndications, QSIndications>},
    {Schedules, u"schedules", u"Speichere Termine", listCodec<&Model::schedules, Schedules>,
     filterSchedules, call<&Model::setLocalNotifications>, schedulesWritten},
    {ScheduleTypes, u"scheduleTypes", u"Speichere Termine-Typen", listCodec<&Model::scheduleTypes, ScheduleTypes>},
    {Treatments, u"treatments", u"Speichere Behandlungen", listCodec<&Model::treatments, Treatments>,
     showNothing<&Model::treatments>, nullptr, call<&Model::refreshTreatmentCollection>},
    {TreatmentPositions, u"positions", u"Speichere Behandlungspositionen", listCodec<&Model::treatmentPositions, TreatmentPositions>,
     showNothing<&Model::treatmentPositions>, nullptr, call<&Model::refreshTreatmentPositionCollection>},
    {TreatmentImages, u"images", u"Speichere Behandlungsbilder", listCodec<&Model::treatmentImages, TreatmentImages>,
     showNothing<&Model::treatmentImages>},
    {Medicine, u"medicine", u"Speichere Arzneien", listCodec<&Model::medicine, Medicine>},
    {ChargeHistory, u"charge", u"Speichere Chargen", listCodec<&Model::chargeHistory, ChargeHistory>},
    {Species, u"species", u"Speichere Tierarten", listCodec<&Model::species, Species>},
    {WaitingTimes, u"times", u"Speichere Wartezeiten", listCodec<&Model::waitingTimes, WaitingTimes>},
    {Scales, u"scales", u"Speichere Staffeln", listCodec<&Model::scales, Scales>},
}};
// clang-format on

static_assert(std::is_sorted(rows.begin(), rows.end(),
                             [](const auto &a, const auto &b) { return a.file < b.file; }));

} // namespace

QString DataFileRow::path() const
{
    return "%1/%2.ewk"_L1.arg(DataFiles::folder, name);
}

const std::array<DataFileRow, DataFiles::count> &DataFiles::table()
{
    return rows;
}

const DataFileRow &DataFiles::row(DataFile file)
{
    return rows[std::size_t(file)];
}

std::vector<DataFile> DataFiles::settleSharedIdentities(Model &model, LeftOutAtStart &leftOut)
{
    std::vector<DataFile> changed;
    // Customers first: what refers to a patient or treatment left out then moves to the customer that it
    // will stay with.
    tellApart(model, model.customers, Customers, leftOut, changed);
    tellApart(model, model.patients, Patients, leftOut, changed);
    tellApart(model, model.treatments, Treatments, leftOut, changed);
    tellApart(model, model.treatmentPositions, TreatmentPositions, leftOut, changed);
    tellApart(model, model.treatmentImages, TreatmentImages, leftOut, changed);
    tellApart(model, model.schedules, Schedules, leftOut, changed);
    tellApart(model, model.cash, Cash, leftOut, changed);
    return changed;
}

std::size_t DataFiles::charged(const Model &model, std::optional<DataFile> except)
{
    std::size_t charge = 0;
    for (const DataFileRow &row : rows) {
        if (row.file != except)
            charge += row.codec.charge(model);
    }
    return charge;
}

DataFiles::References DataFiles::temporaryReferences(const Model &model)
{
    References keys;
    addReferences(model.cash, keys);
    addReferences(model.companies, keys);
    addReferences(model.patients, keys);
    addReferences(model.treatments, keys);
    addReferences(model.treatmentPositions, keys);
    addReferences(model.treatmentImages, keys);
    addReferences(model.chargeHistory, keys);
    return keys;
}

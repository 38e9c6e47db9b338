#include "model/DataFiles.h"

#include "amf/Codec.h"
#include "amf/CutTexts.h"
#include "model/Model.h"
#include "utils/Filters.h"
#include "vo/ClassNames.h"
#include "vo/Keys.h"

using namespace Qt::StringLiterals;

namespace {

template <class T>
bool decodeInto(RecordList<T> &list, TemporaryKeys &keys, QByteArrayView bytes)
{
    const quint64 textsCut = amf::textsCut();
    auto records = amf::decode<Records<T>>(bytes);
    if (!records)
        return false;
    const bool hasCutTexts = amf::textsCut() != textsCut;
    if constexpr (Keys::Checked<T>) {
        // A key that cannot be ours or the server's tells of a damaged file. Having noted the keys of one
        // only moves the next temporary keys further down.
        for (const auto &record : *records) {
            if (Keys::check(*record, Keys::Origin::DataFile) || (hasCutTexts && amf::cutTextField(*record)))
                return false;
            Keys::forEachKey(*record, [&](double key) { keys.noteUsed(key); });
        }
    }
    // A key held twice loads once; what still waits for the upload wins.
    if constexpr (Keys::HasOwnKey<T>) {
        Keys::keepOnePerKey(*records, [](const T &record) {
            if constexpr (std::is_base_of_v<IWendrixItem, T>)
                return record.isPending();
            return false;
        });
    }
    list.setSource(std::move(*records));
    return true;
}

template <auto list>
constexpr DataFileRow::Codec listCodec{
    [](Model &model, QByteArrayView bytes) { return decodeInto(model.*list, model.temporaryKeys, bytes); },
    [](Model &model) { return amf::encode((model.*list).source()); },
};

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
    {Configuration, u"configuration", u"Speichere Konfiguration", {decodeConfiguration, encodeConfiguration}},
    {Cash, u"cash", u"Speichere Kasse", listCodec<&Model::cash>},
    {Companies, u"companies", u"Speichere Betriebe", listCodec<&Model::companies>},
    {Countries, u"countries", u"Speichere Länder", listCodec<&Model::countries>},
    {Customers, u"customers", u"Speichere Kunden", listCodec<&Model::customers>,
     sortCustomers, nullptr, call<&Model::refreshCustomerCollection>},
    {Medics, u"medics", u"Speichere Ärzte", listCodec<&Model::medics>, sortMedics},
    {Patients, u"patients", u"Speichere Patienten", listCodec<&Model::patients>,
     showNothing<&Model::patients>, nullptr, call<&Model::refreshPatientCollection>},
    {QSAmountUnits, u"units", u"Speichere QS-Mengeneinheiten", listCodec<&Model::qsAmountUnits>},
    {QSApplications, u"application", u"Speichere QS-Applikationen", listCodec<&Model::qsApplications>},
    {QSIndications, u"indication", u"Speichere QS-Indikationen", listCodec<&Model::qsIndications>},
    {Schedules, u"schedules", u"Speichere Termine", listCodec<&Model::schedules>,
     filterSchedules, call<&Model::setLocalNotifications>, schedulesWritten},
    {ScheduleTypes, u"scheduleTypes", u"Speichere Termine-Typen", listCodec<&Model::scheduleTypes>},
    {Treatments, u"treatments", u"Speichere Behandlungen", listCodec<&Model::treatments>,
     showNothing<&Model::treatments>, nullptr, call<&Model::refreshTreatmentCollection>},
    {TreatmentPositions, u"positions", u"Speichere Behandlungspositionen", listCodec<&Model::treatmentPositions>,
     showNothing<&Model::treatmentPositions>, nullptr, call<&Model::refreshTreatmentPositionCollection>},
    {TreatmentImages, u"images", u"Speichere Behandlungsbilder", listCodec<&Model::treatmentImages>,
     showNothing<&Model::treatmentImages>},
    {Medicine, u"medicine", u"Speichere Arzneien", listCodec<&Model::medicine>},
    {ChargeHistory, u"charge", u"Speichere Chargen", listCodec<&Model::chargeHistory>},
    {Species, u"species", u"Speichere Tierarten", listCodec<&Model::species>},
    {WaitingTimes, u"times", u"Speichere Wartezeiten", listCodec<&Model::waitingTimes>},
    {Scales, u"scales", u"Speichere Staffeln", listCodec<&Model::scales>},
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

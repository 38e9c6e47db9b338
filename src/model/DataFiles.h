#pragma once

#include "amf/ListParts.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

class Model;
class NamedRecords;

/// The twenty data files, in the order of loading.
enum class DataFile {
    Configuration,
    Cash,
    Companies,
    Countries,
    Customers,
    Medics,
    Patients,
    QSAmountUnits,
    QSApplications,
    QSIndications,
    Schedules,
    ScheduleTypes,
    Treatments,
    TreatmentPositions,
    TreatmentImages,
    Medicine,
    ChargeHistory,
    Species,
    WaitingTimes,
    Scales,
};

/// Whether the write of a list is followed by its re-sort.
enum class Resort : bool { No, Yes };

/// What the store must know of one data file.
struct DataFileRow
{
    /// How the file's bytes get into the model and back. `decode` is false for bytes that are no such file.
    /// `encode` gives the whole file at once; a list also keeps its records encoded in parts (RecordList), of
    /// which `encodeChangedParts` brings those up to date that have changed, within the budget's bytes.
    struct Codec
    {
        bool (*decode)(Model &, QByteArrayView);
        QByteArray (*encode)(Model &);
        std::size_t (*charge)(const Model &); ///< What the list takes of the device's budget.
        bool (*encodeChangedParts)(const Model &, qsizetype &budget) = nullptr;
        amf::ListParts (*encodedParts)(const Model &) = nullptr;
    };
    using Step = void (*)(Model &);

    DataFile file;
    QStringView name;
    QStringView statusText;
    Codec codec;
    Step prepareList = nullptr; ///< Installs the filter and sort with which the loaded list starts.
    Step afterLoad = nullptr;
    Step afterWrite = nullptr;

    QString path() const;
};

namespace DataFiles {

/// Holds the data files and the photos.
inline constexpr QLatin1StringView folder{"Wendrix"};

inline constexpr std::size_t count = 20;

const std::array<DataFileRow, count> &table();

/// What the lists take of the device's budget (DeviceBudget::chargeOf()), all or all but one.
std::size_t charged(const Model &model, std::optional<DataFile> except = std::nullopt);
const DataFileRow &row(DataFile file);

/// The temporary keys that the loaded records refer to.
using References = std::unordered_set<double>;
References temporaryReferences(const Model &model);

/// What a start leaves out, named for two alerts.
struct LeftOutAtStart
{
    NamedRecords &sharing;     ///< Records that share a key or an identity with another.
    NamedRecords &disagreeing; ///< Records that cannot agree with what they have come to refer to.
};

/// Tells apart the records of a kind that share one `appUUID` under different keys, as the server would take
/// them for one and keep only the last that it was sent, and names those it leaves out. What referred to
/// one of them refers to the practice's record that stands in its place (Referrers::moveTo()). Called once
/// every file is loaded; returns the files whose lists it changed.
std::vector<DataFile> settleSharedIdentities(Model &model, LeftOutAtStart &leftOut);

} // namespace DataFiles

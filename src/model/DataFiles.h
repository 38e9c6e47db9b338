#pragma once

#include "amf/ListParts.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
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

/// The most that the texts of one list take, each record's own counted at two bytes a letter
/// (amf::textMemoryOf()), as the list's search and sort keys copy them. A download adds no record and no
/// change that would take a list past it, so that no run of answers, each within its own limits, makes the
/// device hold more, or write a data file that its next start cannot read. A large practice's longest list
/// takes a quarter of it.
inline constexpr std::size_t largestListTexts = std::size_t(128) << 20;

const std::array<DataFileRow, count> &table();
const DataFileRow &row(DataFile file);

/// The temporary keys that the loaded records refer to.
using References = std::unordered_set<double>;
References temporaryReferences(const Model &model);

/// Tells apart the records of a kind that share one `appUUID` under different keys, as the server would take
/// them for one and keep only the last that it was sent, and names those it leaves out. Called once every
/// file is loaded; returns the files whose lists it changed.
std::vector<DataFile> settleSharedIdentities(Model &model, NamedRecords &named);

} // namespace DataFiles

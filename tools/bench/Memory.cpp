#include "bench/Bench.h"

#include "model/DataFiles.h"
#include "model/Model.h"

#include <QFile>

#include <malloc.h>
#include <unistd.h>

#include <map>
#include <set>
#include <unordered_set>

namespace {

double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

double heapMegabytes()
{
    // Large blocks are mapped by themselves, apart from the heap's arena.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
}

/// What the heap gives for a block of its own: the usable bytes and the size word before them.
std::size_t chunkOf(const void *block)
{
    return malloc_usable_size(const_cast<void *>(block)) + sizeof(std::size_t);
}

/// What the records of one list take, by what holds it.
template <class T>
struct Breakdown
{
    std::size_t objects = 0;    ///< The objects with their shared pointer blocks and rare texts' own blocks.
    std::size_t letters = 0;    ///< Every text at two bytes a letter, shared or not, as the budget counts.
    std::size_t textBlocks = 0; ///< The heap's blocks of the distinct texts.
    std::size_t distinct = 0;   ///< How many distinct texts.
    std::size_t references = 0; ///< How many texts that are not empty.
    std::unordered_set<const void *> seen;

    void operator()(const char *, RareText T::*member, const T &record)
    {
        const RareText &text = record.*member;
        if (!text.isEmpty())
            objects += chunkOf(&text.text());
        count(text.text());
    }
    void operator()(const char *, QString T::*member, const T &record) { count(record.*member); }
    void count(const QString &text)
    {
        letters += 2 * std::size_t(text.size());
        const void *block = const_cast<QString &>(text).data_ptr().d_ptr();
        if (!block)
            return;
        ++references;
        if (seen.insert(block).second) {
            ++distinct;
            textBlocks += chunkOf(block);
        }
    }
    template <class Other>
    void operator()(const char *, Other, const T &)
    {
    }
};

template <class T>
struct FieldsOf
{
    template <class Member>
    void operator()(const char *name, Member member)
    {
        if constexpr (std::is_member_object_pointer_v<Member>)
            breakdown(name, member, record);
    }
    void operator()(const char *, auto, auto) { }
    void alias(const char *, auto) { }

    Breakdown<T> &breakdown;
    const T &record;
};

template <class T>
void reportList(const char *name, const RecordList<T> &list, double heapGrowth)
{
    Breakdown<T> breakdown;
    for (const auto &record : list.source()) {
        // make_shared puts the control block of two counts just before the object.
        breakdown.objects += chunkOf(reinterpret_cast<const char *>(record.get()) - 16);
        FieldsOf<T> fields{breakdown, *record};
        T::fields(fields);
    }
    const std::size_t count = list.source().size();
    const double mb = 1 << 20;
    const double rest = heapGrowth - double(breakdown.objects + breakdown.textBlocks) / mb;
    std::printf(
        "%-20s %7zu records, sizeof %4zu: heap %7.2f MB = objects %6.2f + texts %6.2f (letters %6.2f, "
        "%zu of %zu texts distinct) + rest %6.2f; per record %4.0f besides letters\n",
        name, count, sizeof(T), heapGrowth, double(breakdown.objects) / mb, double(breakdown.textBlocks) / mb,
        double(breakdown.letters) / mb, breakdown.distinct, breakdown.references, rest,
        count ? (heapGrowth * mb - double(breakdown.letters)) / double(count) : 0.0);
}

} // namespace

/// Loads the data files one by one and prints what each takes: the resident growth, the heap's growth, and
/// for the large lists what of it goes to the objects, their texts and the rest (view, order, indices, sort
/// and search keys).
template <class T>
void reportFields(const Records<T> &records);

void runMemoryOnce(Bench &bench)
{
    Model model(bench.platform());
    const double startResident = residentMegabytes();
    const double startHeap = heapMegabytes();
    std::printf("%-20s %9s %9s\n", "file", "resident", "heap");
    std::map<DataFile, double> heapOf;
    for (const DataFileRow &row : DataFiles::table()) {
        const double resident = residentMegabytes();
        const double heap = heapMegabytes();
        model.store.load(row.file);
        heapOf[row.file] = heapMegabytes() - heap;
        std::printf("%-20s %9.2f %9.2f\n", qPrintable(row.name.toString()), residentMegabytes() - resident,
                    heapOf[row.file]);
    }
    std::printf("%-20s %9.2f %9.2f\n", "all", residentMegabytes() - startResident,
                heapMegabytes() - startHeap);
    // What of it is memory that the heap has kept after the load freed it.
    malloc_trim(0);
    std::printf("%-20s %9.2f %9.2f\n", "all, trimmed", residentMegabytes() - startResident,
                heapMegabytes() - startHeap);
    reportList("positions", model.treatmentPositions, heapOf[DataFile::TreatmentPositions]);
    reportList("treatments", model.treatments, heapOf[DataFile::Treatments]);
    reportList("patients", model.patients, heapOf[DataFile::Patients]);
    reportList("customers", model.customers, heapOf[DataFile::Customers]);
    reportList("schedules", model.schedules, heapOf[DataFile::Schedules]);
    reportList("companies", model.companies, heapOf[DataFile::Companies]);
    std::printf("peak resident %.2f MB\n", Bench::peakResidentMegabytes());
    std::printf("positions' texts:\n");
    reportFields(model.treatmentPositions.source());
    std::printf("treatments' texts:\n");
    reportFields(model.treatments.source());
    std::printf("patients' texts:\n");
    reportFields(model.patients.source());
    std::printf("customers' texts:\n");
    reportFields(model.customers.source());
}

namespace {

template <class T>
struct PerField
{
    struct Stats
    {
        std::size_t filled = 0;
        std::set<QString> values;
        std::unordered_set<const void *> blocks;
        std::size_t bytes = 0;
    };
    std::map<std::string, Stats> stats;
    const T *record = nullptr;

    template <class Member>
    void operator()(const char *name, Member member)
    {
        if constexpr (std::is_same_v<Member, QString T::*> || std::is_same_v<Member, RareText T::*>) {
            const QString &text = record->*member;
            if (text.isEmpty())
                return;
            Stats &s = stats[name];
            ++s.filled;
            s.values.insert(text);
            if (s.blocks.insert(const_cast<QString &>(text).data_ptr().d_ptr()).second)
                s.bytes += chunkOf(const_cast<QString &>(text).data_ptr().d_ptr());
        }
    }
    void operator()(const char *, auto, auto) { }
    void alias(const char *, auto) { }
};

} // namespace

template <class T>
void reportFields(const Records<T> &records)
{
    PerField<T> fields;
    for (const auto &record : records) {
        fields.record = record.get();
        T::fields(fields);
    }
    for (const auto &[name, s] : fields.stats)
        std::printf("  %-22s filled %7zu (%5.1f %%) values %7zu blocks %7zu bytes %9zu\n", name.c_str(),
                    s.filled, records.empty() ? 0.0 : 100.0 * double(s.filled) / double(records.size()),
                    s.values.size(), s.blocks.size(), s.bytes);
}

/*
 * Writes a whole practice as one AMF value and reads it back. StoredPractice adds the list of
 * fields that serves both directions, so a member added to Practice has to be named there to be
 * kept. The two hashes are turned into AMF objects and back by a pair of methods each.
 */
#include "server/PracticeFile.h"

#include "amf/Codec.h"
#include "vo/ClassNames.h"

namespace {

// Has no data of its own, so cutting it down to a Practice in read() loses nothing.
struct StoredPractice : Practice
{
    amf::Value photos() const
    {
        amf::Object files;
        for (const auto &[name, content] : photoFiles.asKeyValueRange())
            files.members.push_back({name, content});
        return files;
    }

    void setPhotos(const amf::Value &files)
    {
        for (const amf::Member &file : files.to<amf::Object>().members)
            photoFiles[file.name] = file.value.to<QByteArray>();
    }

    amf::Value servedTimes() const
    {
        amf::Object times;
        // A double holds whole milliseconds exactly up to 2^53, far beyond present dates.
        for (const auto &[operation, time] : served.asKeyValueRange())
            times.members.push_back({operation, double(time.toMSecsSinceEpoch())});
        return times;
    }

    void setServedTimes(const amf::Value &times)
    {
        for (const amf::Member &time : times.to<amf::Object>().members)
            served[time.name] = Instant::fromMSecsSinceEpoch(qint64(time.value.to<double>()));
    }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        // The strings name the values in the file, so changing one changes the file format.
        field("office", &Practice::office);
        field("medics", &Practice::medics);
        field("companies", &Practice::companies);
        field("countries", &Practice::countries);
        field("customers", &Practice::customers);
        field("species", &Practice::species);
        field("patients", &Practice::patients);
        field("treatments", &Practice::treatments);
        field("treatmentPositions", &Practice::treatmentPositions);
        field("treatmentImages", &Practice::treatmentImages);
        field("cash", &Practice::cash);
        field("scheduleTypes", &Practice::scheduleTypes);
        field("schedules", &Practice::schedules);
        field("medicine", &Practice::medicine);
        field("chargeHistory", &Practice::chargeHistory);
        field("scales", &Practice::scales);
        field("waitingTimes", &Practice::waitingTimes);
        field("qsAmountUnits", &Practice::qsAmountUnits);
        field("qsApplications", &Practice::qsApplications);
        field("qsIndications", &Practice::qsIndications);
        field("photoFiles", &StoredPractice::photos, &StoredPractice::setPhotos);
        field("served", &StoredPractice::servedTimes, &StoredPractice::setServedTimes);
    }
};

} // namespace

// Has to stand before write() and read(), since a specialisation must be declared before its first
// use.
template <>
inline constexpr const char *amf::className<StoredPractice> = "wendrix.server.Practice";

QByteArray PracticeFile::write(const Practice &practice)
{
    return amf::encode(StoredPractice{practice}, amf::Texts::AsGiven);
}

amf::Result<Practice> PracticeFile::read(QByteArrayView bytes)
{
    auto stored = amf::decode<StoredPractice>(bytes);
    if (!stored)
        return amf::Error{stored.error()};
    // Moves the lists out of the decoded value instead of copying them.
    return Practice(std::move(*stored));
}

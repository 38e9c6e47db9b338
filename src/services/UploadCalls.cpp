/*
 * Sends the records of an upload run to the server, each call with a success and a fault handler
 * that are both bound to the run's token. A single record leaves as it is; a treatment that needs
 * an AAB range gets one first, which is written to the disk before the call. The answer to a
 * record goes to the callback unread, and judging it is left to the caller.
 */
#include "services/UploadCalls.h"

#include "model/Model.h"
#include "services/FaultMessages.h"
#include "services/RemotingClient.h"
#include "utils/Filters.h"

using namespace Qt::StringLiterals;

namespace {

// In the order of UploadCalls::SingleRecord.
constexpr std::array<QStringView, std::variant_size_v<UploadCalls::SingleRecord>> statusTexts{
    u"Barzahlung wird synchronisiert", u"Kunde wird synchronisiert", u"Patient wird synchronisiert",
    u"Termin wird synchronisiert",     u"Bild wird synchronisiert",
};

} // namespace

UploadCalls::UploadCalls(Model &model, RemotingClient &client)
    : m_model(model)
    , m_client(client)
{
}

quint64 UploadCalls::getSynchronizeDate(const RunToken &run, std::function<void(Instant)> callback,
                                        Stopped stopped)
{
    return m_client.call<Instant>(
        u"getSynchronizeDate"_s, {run.ofThisRun(std::move(callback)), faultHandler(run, std::move(stopped))});
}

quint64 UploadCalls::synchronize(const RunToken &run, const SingleRecord &record, Callback callback,
                                 Stopped stopped)
{
    const RemotingClient::Handlers<amf::Value> handlers{run.ofThisRun(std::move(callback)),
                                                        faultHandler(run, std::move(stopped))};
    // The variant's index picks the text: a PatientVO has index 2 and shows "Patient wird
    // synchronisiert".
    m_model.busy.setInfoText(statusTexts[record.index()].toString());
    return std::visit(
        [&](const auto &typed) { return m_client.callForOffice(u"synchronize"_s, handlers, typed); }, record);
}

quint64 UploadCalls::synchronizeTreatmentAndPositions(const RunToken &run,
                                                      const TreatmentAndPositionsVO &bundle,
                                                      Callback callback, Stopped stopped)
{
    // The bundle must hold a treatment. If the range cannot be written, `stopped` runs before this
    // method returns, and the 0 tells the caller that no call is open.
    if (needsAabRange(*bundle.treatment) && !closeWithAabRange(*bundle.treatment)) {
        stopped();
        return 0;
    }
    m_model.busy.setInfoText(u"Behandlung wird synchronisiert"_s);
    return m_client.callForOffice<amf::Value>(
        u"synchronizeTreatmentAndPositions"_s,
        {run.ofThisRun(std::move(callback)), faultHandler(run, std::move(stopped))}, bundle);
}

void UploadCalls::cancel(quint64 call)
{
    m_client.cancel(call);
}

// The run is checked before the fault is told: one that has been given up stays silent.
FaultHandler UploadCalls::faultHandler(const RunToken &run, Stopped stopped)
{
    // The handler owns the busy call, which therefore ends when the handler is destroyed, also
    // after a success that never runs it.
    return run.ofThisRun(
        [stopped = std::move(stopped), busy = m_model.busy.begin()](const RemoteFault &fault) {
            FaultMessages::showErrorMessage(u"lokalen Daten"_s, fault);
            stopped();
        });
}

bool UploadCalls::needsAabRange(const TreatmentVO &treatment) const
{
    // A range once given is kept: a treatment closed in December 2024 and sent again in January
    // still carries 2024.
    if (!treatment.aabMail || !treatment.aabNoRange.isEmpty())
        return false;

    // A treatment without a patient is one of a herd.
    const bool isForHerd = treatment.patientId == NO_KEY || std::isnan(treatment.patientId);
    const auto patient = m_model.patients.find(treatment.patientId);
    // A patient missing from the list counts as no food provider, so its treatment gets no range.
    if (!isForHerd && !(patient && patient->foodProvider))
        return false;

    const auto positions = WendrixUtils::arrayFilterPostionByTreatmentId(treatment.treatmentId);
    return std::any_of(positions.begin(), positions.end(),
                       [](const auto &position) { return position->aabObligation; });
}

// The range is on the disk before it leaves, so that a repeat after a kill sends the same one.
bool UploadCalls::closeWithAabRange(TreatmentVO &treatment)
{
    QString &deviceId = m_model.configuration->deviceId;
    if (deviceId.isEmpty()) {
        deviceId = WendrixUtils::createUID();
        m_model.saveLocalConfiguration();
    }
    const int year = m_model.clock().now().localDate().year();
    // A device ID that ends in 7F3A gives 7F3A2024 in the year 2024, by the local date.
    treatment.set(&TreatmentVO::aabNoRange, deviceId.right(4) + QString::number(year));
    m_model.saveLocalTreatments();
    // On false the caller sends nothing.
    return m_model.writeOutstandingSaves();
}

#pragma once

#include "amf/Value.h"
#include "services/RemoteFault.h"
#include "services/RunToken.h"
#include "vo/AllRecords.h"

#include <variant>

class Model;
class RemotingClient;

/// The calls of an upload run. Each holds a busy call until its callback has returned. After a fault, which
/// has been reported by then, `stopped` is called in place of the callback. Neither is heard, and no fault is
/// told, once the run is no longer current. Each gives the call's number, for cancel(); 0 when none left.
class UploadCalls
{
public:
    using Callback = std::function<void(const amf::Value &answer)>;
    using Stopped = std::function<void()>;
    using SingleRecord =
        std::variant<std::shared_ptr<CashVO>, std::shared_ptr<CustomerVO>, std::shared_ptr<PatientVO>,
                     std::shared_ptr<ScheduleVO>, std::shared_ptr<TreatmentImageVO>>;

    UploadCalls(Model &model, RemotingClient &client);

    /// The server's time; none when its answer is no date.
    quint64 getSynchronizeDate(const RunToken &run, std::function<void(Instant)> callback, Stopped stopped);

    /// The answer is the record's key on the server.
    quint64 synchronize(const RunToken &run, const SingleRecord &record, Callback callback, Stopped stopped);

    /// First closes a treatment that needs an AAB receipt. The answer lists the keys.
    quint64 synchronizeTreatmentAndPositions(const RunToken &run, const TreatmentAndPositionsVO &bundle,
                                             Callback callback, Stopped stopped);

    /// Neither the callback nor `stopped` of the call is called, and its busy call ends.
    void cancel(quint64 call);

private:
    FaultHandler faultHandler(const RunToken &run, Stopped stopped);
    bool needsAabRange(const TreatmentVO &treatment) const;
    bool closeWithAabRange(TreatmentVO &treatment);

    Model &m_model;
    RemotingClient &m_client;
};

#pragma once

#include "amf/Value.h"
#include "services/RemoteFault.h"
#include "vo/AllRecords.h"

#include <variant>

class Model;
class RemotingClient;

/// The calls of an upload run. Each holds a busy call until its callback has returned. After a fault, which
/// has been reported by then, `stopped` is called in place of the callback.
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
    void getSynchronizeDate(std::function<void(Instant)> callback, Stopped stopped);

    /// The answer is the record's key on the server.
    void synchronize(const SingleRecord &record, Callback callback, Stopped stopped);

    /// First closes a treatment that needs an AAB receipt. The answer lists the keys.
    void synchronizeTreatmentAndPositions(const TreatmentAndPositionsVO &bundle, Callback callback,
                                          Stopped stopped);

private:
    FaultHandler faultHandler(Stopped stopped);
    bool needsAabRange(const TreatmentVO &treatment) const;
    bool closeWithAabRange(TreatmentVO &treatment);

    Model &m_model;
    RemotingClient &m_client;
};

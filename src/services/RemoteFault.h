#pragma once

#include <QString>

#include <functional>

/// Why a remote call ended without an answer.
struct RemoteFault
{
    enum class Cause {
        Error,           ///< The server's fault, an HTTP error, undecodable bytes or the time limit.
        OutdatedVersion, ///< The user has been told already.
        NetworkLost,     ///< Ends the operation without a message.
    };

    Cause cause = Cause::Error;
    QString message;
    bool certificateRefused = false; ///< An error: no secure connection came about, and `message` says why.
    bool tooLarge = false; ///< An error: the answer was longer than the app takes; `message` says so.
};

using FaultHandler = std::function<void(const RemoteFault &)>;

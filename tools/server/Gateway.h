#pragma once

#include "amf/Envelope.h"
#include "server/Ledger.h"

/// The remote operations of the practice server.
class Gateway
{
public:
    struct Settings
    {
        /// Of every veterinarian. The user names are in the practice, as is its database ID, the office's
        /// `guid`.
        QString password = QStringLiteral("demo");

        QString currentAppVersion = QStringLiteral("1.3.8");

        /// A call with a lower version argument gets the fault "9999", with currentAppVersion as its detail.
        int minimumVersion = 138;
    };

    explicit Gateway(Ledger &ledger)
        : m_ledger(ledger)
    {
    }

    /// Carries the request out, and gives the packet with its result or fault.
    QByteArray answer(const amf::Request &request);

    Settings settings;

private:
    Ledger &m_ledger;
};

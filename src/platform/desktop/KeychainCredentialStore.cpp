#include "platform/desktop/KeychainCredentialStore.h"

#include <QDir>
#include <qt6keychain/keychain.h>

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A keychain that is locked or stuck must not hold up the start. Its late answer is still taken.
constexpr auto patience = 3s;

} // namespace

KeychainCredentialStore::KeychainCredentialStore(Clock &clock, const QString &dataFolder)
    : m_key(QDir(dataFolder).absolutePath())
    , m_patience(clock)
{
}

// A job deletes itself. It has no parent, since the keychain calls back into it even if we are gone.
template <class Job>
Job *KeychainCredentialStore::createJob() const
{
    auto *job = new Job(u"Wendrix Mobil"_s);
    job->setKey(m_key);
    job->setInsecureFallback(false);
    return job;
}

void KeychainCredentialStore::load(std::function<void()> done)
{
    m_loaded = std::move(done);
    m_patience.start(patience, [this] { finishLoading(); });

    auto *job = createJob<QKeychain::ReadPasswordJob>();
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (job->error() == QKeychain::NoError && !m_changed)
            m_password = job->textData();
        finishLoading();
    });
    job->start();
}

void KeychainCredentialStore::setPassword(const QString &password)
{
    m_password = password;
    m_changed = true;
    auto *job = createJob<QKeychain::WritePasswordJob>();
    job->setTextData(password);
    job->start();
}

void KeychainCredentialStore::removePassword()
{
    m_password.reset();
    m_changed = true;
    createJob<QKeychain::DeletePasswordJob>()->start();
}

void KeychainCredentialStore::finishLoading()
{
    m_patience.stop();
    if (const auto done = std::exchange(m_loaded, {}))
        done();
}

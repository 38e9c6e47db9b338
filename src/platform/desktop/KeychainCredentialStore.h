#pragma once

#include "platform/CredentialStore.h"
#include "platform/Timer.h"

#include <QObject>

/// The login password in the desktop's keychain, one entry for each data folder. Without a keychain service
/// the password lives in memory until the app ends; it is never written anywhere else.
class KeychainCredentialStore : public QObject, public CredentialStore
{
public:
    KeychainCredentialStore(Clock &clock, const QString &dataFolder);

    void load(std::function<void()> done) override;
    std::optional<QString> password() const override { return m_password; }
    void setPassword(const QString &password) override;
    void removePassword() override;

private:
    template <class Job>
    Job *createJob() const;
    void finishLoading();

    QString m_key;
    std::optional<QString> m_password;
    bool m_changed = false;
    std::function<void()> m_loaded;
    Timer m_patience;
};

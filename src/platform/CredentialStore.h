#pragma once

#include <QString>

#include <functional>
#include <optional>

/// The device's protected place for the login password.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    /// Fetches the stored password, which may take a while, and calls back once, however that ends.
    /// From then on password() answers from memory.
    virtual void load(std::function<void()> done) = 0;

    virtual std::optional<QString> password() const = 0;
    virtual void setPassword(const QString &password) = 0;
    virtual void removePassword() = 0;
};

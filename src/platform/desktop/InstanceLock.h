#pragma once

#include <QString>

/// Keeps a second instance off a data folder for as long as this process lives. The kernel holds the lock on
/// the open file and drops it when the process ends, however it ends, so whatever a power cut or a kill left
/// in the file never keeps the app from starting. The file's content only names the holder in the message.
class InstanceLock
{
public:
    enum class State {
        Held,      ///< This process holds the folder.
        InUse,     ///< A living process holds it.
        Unwritable ///< The lock file cannot be opened as a file of its own.
    };

    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return m_state; }

    /// The process number that the holder wrote, for the message; empty where the file names none.
    QString holder() const { return m_holder; }

private:
    int m_handle = -1;
    State m_state = State::Unwritable;
    QString m_holder;
};

#pragma once

#include <QString>

class FileStorage;

/// Keeps a second instance off a data folder for as long as this process lives. The kernel holds the lock on
/// the open file and drops it when the process ends, however it ends, so whatever a power cut or a kill left
/// in the file never keeps the app from starting. The file's content only names the holder in the message.
class InstanceLock
{
public:
    /// Its name in the data folder.
    static constexpr QLatin1StringView fileName{"wendrix.lock"};

    enum class State {
        Held,      ///< This process holds the folder.
        Unkept,    ///< The folder's file system keeps no locks: this process works on it, unguarded.
        InUse,     ///< A living process holds it.
        Unwritable ///< The lock file cannot be opened as a file of its own.
    };

    /// Takes the lock of the data folder. Whatever stands at its name and is no file that the app may have
    /// written (a folder, a link, a pipe, a long file) is set aside first.
    explicit InstanceLock(FileStorage &folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return m_state; }

    /// Whether this process may work on the folder: it holds it, or nothing can.
    bool allowsStart() const { return m_state == State::Held || m_state == State::Unkept; }

    /// The process number that the holder wrote, for the message; empty where the file names none.
    QString holder() const { return m_holder; }

private:
    int m_handle = -1;
    State m_state = State::Unwritable;
    QString m_holder;
};

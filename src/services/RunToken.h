#pragma once

#include <QtGlobal>

#include <memory>
#include <utility>

/// Stands for one synchronisation. The upload run makes one at each start, and the download chain and the
/// photo download take it along. A callback wrapped by ofThisRun() is heard only while its run is the latest:
/// once the next start has given the run up, nothing that its requests still bring reaches the records or
/// the user.
class RunToken
{
public:
    /// Stands for no run, and is never current.
    RunToken() = default;

    bool isCurrent() const { return m_latest && *m_latest == m_number; }

    /// The callback, heard only while this run is the latest.
    template <class Callback>
    auto ofThisRun(Callback callback) const
    {
        return [run = *this, callback = std::move(callback)](auto &&...arguments) {
            if (run.isCurrent())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Makes the tokens of one kind of run. Each new one gives up the run of the one before.
    class Maker
    {
    public:
        RunToken next()
        {
            giveUp();
            return RunToken(m_latest, *m_latest);
        }
        /// No token made so far is current any longer.
        void giveUp() { ++*m_latest; }

    private:
        std::shared_ptr<quint64> m_latest = std::make_shared<quint64>(0);
    };

private:
    RunToken(std::shared_ptr<const quint64> latest, quint64 number)
        : m_latest(std::move(latest))
        , m_number(number)
    {
    }

    std::shared_ptr<const quint64> m_latest;
    quint64 m_number = 0;
};

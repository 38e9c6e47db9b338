#pragma once

#include "server/Reaction.h"

#include <deque>
#include <map>

/// The reactions that a test has asked for. Of those that fit a request, the first named here holds.
class Script
{
public:
    /// For the request with this number, counted from now: 1 is the next one. Pings do not count.
    void atRequest(int number, const Reaction &reaction) { m_byNumber[m_count + number] = reaction; }

    /// For one request of the operation. Several line up in the order of asking.
    void once(const QString &operation, const Reaction &reaction) { m_queues[operation].push_back(reaction); }

    void always(const QString &operation, const Reaction &reaction) { m_standing[operation] = reaction; }

    void clear() { *this = {}; }

private:
    friend class PracticeServer;

    Reaction takeCounted(const QString &operation)
    {
        const auto numbered = m_byNumber.extract(++m_count);
        return numbered ? numbered.mapped() : take(operation);
    }

    Reaction take(const QString &operation)
    {
        std::deque<Reaction> &queue = m_queues[operation];
        if (queue.empty())
            return m_standing[operation];
        Reaction reaction = std::move(queue.front());
        queue.pop_front();
        return reaction;
    }

    int m_count = 0;
    std::map<int, Reaction> m_byNumber;
    std::map<QString, std::deque<Reaction>> m_queues;
    std::map<QString, Reaction> m_standing;
};

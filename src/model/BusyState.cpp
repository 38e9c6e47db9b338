/*
 * Counts running operations and emits busyChanged as the count leaves 0 and as it returns there.
 * Copies of a handle from begin() use one Share, which gives its count back once.
 */
#include "model/BusyState.h"

#include <QPointer>

struct BusyCall::Share
{
    ~Share() { release(); }

    void release()
    {
        if (const auto owner = std::exchange(state, nullptr))
            owner->release();
    }

    QPointer<BusyState> state;
};

void BusyCall::release() const
{
    if (const auto share = m_share)
        share->release();
}

BusyCall BusyState::begin()
{
    BusyCall call;
    call.m_share = std::make_shared<BusyCall::Share>();
    call.m_share->state = this;
    raise();
    return call;
}

void BusyState::raise()
{
    if (++m_count == 1)
        emit busyChanged(true);
}

void BusyState::release()
{
    // At 0 a surplus release changes nothing; from 2 to 1 it stays busy.
    if (m_count == 0 || --m_count > 0)
        return;
    setInfoText({});
    emit busyChanged(false);
}

void BusyState::setInfoText(const QString &text)
{
    if (std::exchange(m_infoText, text) != text)
        emit infoTextChanged();
}

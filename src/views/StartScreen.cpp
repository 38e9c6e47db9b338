/*
 * Polls once a second until the start flags are set, then announces the start; later fades the
 * logo out. Both phases use the same timer.
 */
#include "views/StartScreen.h"

using namespace std::chrono_literals;

namespace {

// At one poll a second, the network is waited for about five seconds.
constexpr int pollsForTheNetwork = 5;
// Fifty steps of 20 ms make a fade of one second.
constexpr int fadeSteps = 50;

} // namespace

void StartScreen::start()
{
    m_timer.startRepeating(1s, [this] { poll(); });
    m_model.loadAllLocalData();
}

void StartScreen::close()
{
    if (m_status != CONST_SCREEN_OPEN)
        return;
    m_status = CONST_SCREEN_FADING_OUT;
    m_timer.startRepeating(20ms, [this] { fade(); });
}

qreal StartScreen::logoOpacity() const
{
    // The conversion avoids an integer division; step 10 of 50 gives 0.8.
    return 1 - qreal(m_fadeStep) / fadeSteps;
}

void StartScreen::poll()
{
    // The app starts without the network, but never without its data.
    if (++m_polls >= pollsForTheNetwork)
        m_model.appNetworkComplete = true;
    if (m_model.appInitComplete && m_model.appDataComplete && m_model.appNetworkComplete) {
        // Stopped before the signal, so that no further poll repeats it.
        m_timer.stop();
        emit m_model.eventStartApplication();
    }
}

void StartScreen::fade()
{
    if (++m_fadeStep == fadeSteps) {
        m_timer.stop();
        m_status = CONST_SCREEN_CLOSED;
    }
    emit changed();
}

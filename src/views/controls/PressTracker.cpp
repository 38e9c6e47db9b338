/*
 * A release counts as a click only while the 1.5-second timer still runs, so a cancelled press
 * ends silently.
 */
#include "views/controls/PressTracker.h"

#include "model/Model.h"

using namespace std::chrono_literals;

PressTracker::PressTracker(QObject *parent)
    : QObject(parent)
    , m_timer(Model::getInstance()->clock())
{
}

void PressTracker::press()
{
    m_timer.start(1500ms, [this] { emit longClick(); });
}

void PressTracker::release()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit clicked();
}

/*
 * Turns the page with two still pictures of the views group, drawn in an item that otherwise stays
 * hidden. coverWithOldPage() takes the first before the page changes; updateCompleteHandler()
 * takes the second once the new page is laid out, and starts the frames. They have to be called in
 * that order. animate() then slides or fades the pictures until the time is up.
 */
#include "calendarmobile/utils/transitions/TransitionManager.h"

#include "calendarmobile/skins/Painting.h"
#include "calendarmobile/utils/UIComponentUtils.h"

#include <QEasingCurve>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Calendar {

TransitionManager::TransitionManager(Clock &clock, QQuickItem &viewsGroup, QQuickItem *parent)
    : QQuickItem(parent)
    , m_clock(clock)
    , m_viewsGroup(viewsGroup)
    , m_newPage(new Painting(this))
    , m_oldPage(new Painting(this))
    , m_frames(clock)
{
    setObjectName(u"transitionGroup"_s);
    m_newPage->setObjectName(u"newPage"_s);
    m_oldPage->setObjectName(u"oldPage"_s);
    setClip(true);
    setVisible(false);
}

void TransitionManager::updateCompleteHandler()
{
    if (!std::exchange(m_awaitsNewPage, false))
        return;
    showSnapshot(*m_newPage);
    // Started before animate(0ms): with a duration of 0 that call stops the frames and hides the
    // cover at once.
    m_frames.startRepeating(16ms, [this, start = m_clock.elapsed()] { animate(m_clock.elapsed() - start); });
    animate(0ms);
}

void TransitionManager::coverWithOldPage(const TransitionConfig &config, int direction)
{
    if (config.transitionPreviousNextType == TransitionConfig::NONE)
        return;
    m_config = config;
    m_direction = direction;
    m_awaitsNewPage = true;
    // Frames of a transition still running would move the pictures or hide the cover too early.
    m_frames.stop();
    showSnapshot(*m_oldPage);
    m_newPage->setVisible(false);
    setVisible(true);
}

void TransitionManager::showSnapshot(Painting &page)
{
    const QImage image = UIComponentUtils::snapshot(m_viewsGroup, m_config.useSmoothing);
    page.show(image.size(), [image](QPainter &painter) { painter.drawImage(0, 0, image); });
    page.setSmooth(m_config.useSmoothing);
    page.setX(0);
    page.setOpacity(1);
    page.setVisible(true);
}

void TransitionManager::animate(Clock::Duration elapsed)
{
    if (elapsed >= m_config.transitionPreviousNextDuration) {
        m_frames.stop();
        setVisible(false);
        return;
    }

    const qreal progress = QEasingCurve(QEasingCurve::OutCubic)
                               .valueForProgress(qreal(elapsed.count())
                                                 / qreal(m_config.transitionPreviousNextDuration.count()));
    if (m_config.transitionPreviousNextType == TransitionConfig::FADE) {
        m_oldPage->setOpacity(1 - progress);
        m_newPage->setOpacity(progress);
    } else {
        // The new page is placed from the rounded x of the old one, so they stay exactly one width
        // apart. Going next at width 400, half the time gives a progress of 0.875, and they stand
        // at -350 and 50.
        m_oldPage->setX(std::round(-m_direction * progress * width()));
        m_newPage->setX(m_oldPage->x() + m_direction * width());
    }
}

} // namespace Calendar

#pragma once

#include "calendarmobile/utils/transitions/TransitionConfig.h"
#include "platform/Timer.h"

#include <QQuickItem>

namespace Calendar {

class Painting;

/// Covers the views with pictures of the old and the new page, and slides or fades those.
class TransitionManager : public QQuickItem
{
    Q_OBJECT

public:
    TransitionManager(Clock &clock, QQuickItem &viewsGroup, QQuickItem *parent);

    /// Before the page changes.
    void handlePreviousTransition(const TransitionConfig &config) { coverWithOldPage(config, -1); }
    void handleNextTransition(const TransitionConfig &config) { coverWithOldPage(config, 1); }

    bool awaitsNewPage() const { return m_awaitsNewPage; }

    /// Once the new page is laid out.
    void updateCompleteHandler();

private:
    void coverWithOldPage(const TransitionConfig &config, int direction);
    void showSnapshot(Painting &page);
    void animate(Clock::Duration elapsed);

    Clock &m_clock;
    QQuickItem &m_viewsGroup;
    Painting *m_newPage;
    Painting *m_oldPage;
    Timer m_frames;
    TransitionConfig m_config;
    int m_direction = 1;
    bool m_awaitsNewPage = false;
};

} // namespace Calendar

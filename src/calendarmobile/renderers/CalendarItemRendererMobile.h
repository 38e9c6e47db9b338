#pragma once

#include "calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "platform/Timer.h"

namespace Calendar {

class Label;
class Painting;

/// A box in the item's colour with its label. It tells a tap from a long press and from the start of a drag.
class CalendarItemRendererMobile : public ICalendarMobileDataRenderer
{
    Q_OBJECT

public:
    CalendarItemRendererMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    /// Whether a finger is on any part of the item.
    bool isDown() const { return m_isDown; }

protected:
    void refresh() override;
    void draw(Drawing &drawing) const override;

    void pressed(const Finger &finger) override;
    void moved(const Finger &finger) override;
    void released(const Finger &finger, bool isTap) override;
    void cancelled() override;

private:
    Panel look() const;
    void refreshGradient();
    void setItemDown(bool isDown);
    void held();
    void endPress();

    Label *m_label;
    Painting *m_gradient = nullptr;
    Timer m_holdTimer;
    QPointF m_fingerPosition;
    bool m_isDown = false;
    bool m_holdMustRest = false;
};

} // namespace Calendar

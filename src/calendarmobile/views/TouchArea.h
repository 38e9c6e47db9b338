#pragma once

#include "calendarmobile/event/CalendarEventMobile.h"
#include "calendarmobile/skins/Surface.h"

namespace Calendar {

class GVCalendarMobile;

/// A part of the calendar that can be touched. It follows the finger that pressed it wherever that goes,
/// and each press ends in either released() or cancelled(). A swipe goes to the calendar, and cancels.
class TouchArea : public Surface
{
    Q_OBJECT

public:
    TouchArea(GVCalendarMobile &calendar, const QString &name, QQuickItem *parent);

    GVCalendarMobile &calendar() const { return m_calendar; }

    /// The part of the calendar on top at the finger, if any.
    QQuickItem *targetUnder(const Finger &finger) const;

protected:
    const CalendarStyle &style() const;

    /// Offers it to assistive tools as a button with this name.
    void setAccessibleName(const QString &name);

    bool isPressed() const { return m_isPressed; }
    const Finger &pressFinger() const { return m_pressFinger; }
    std::chrono::milliseconds timeSincePress() const;

    /// Whether the finger has gone too far from its press to be resting.
    bool hasStrayed(const Finger &finger) const;

    /// Ends a press in progress by cancelled().
    void cancel();

    virtual void pressed(const Finger &) { }
    virtual void moved(const Finger &) { }

    /// A tap is a release on the part that was pressed.
    virtual void released(const Finger &, bool /*isTap*/) { }
    virtual void cancelled() { }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override { cancel(); }
    void touchUngrabEvent() override { cancel(); }

private:
    void setPressed(bool isPressed);

    GVCalendarMobile &m_calendar;
    QString m_accessibleName;
    bool m_isPressed = false;
    Finger m_pressFinger;
    std::chrono::milliseconds m_pressTime{0};
};

} // namespace Calendar

#pragma once

#include "calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "calendarmobile/model/ItemGrab.h"
#include "calendarmobile/model/Page.h"
#include "platform/Timer.h"

namespace Calendar {

/// What the hour grid, the all-day area and the month view have in common: a pool of renderers for their
/// items, the selection of a range on their empty space, and their share in an item's drag.
class ItemArea : public TouchArea
{
    Q_OBJECT

public:
    ItemArea(GVCalendarMobile &calendar, const QString &name, QQuickItem *parent);

    /// Renderer i shows the i-th item that is in sight.
    const QList<ICalendarMobileDataRenderer *> &itemRenderers() const { return m_itemRenderers; }
    void discardItemRenderers();
    virtual Boxes boxesOf(const CalendarItemMobile &item) const = 0;

    /// What is selected, from the press on.
    std::optional<DateRangeMobile> computeSelectionRange() const;
    bool isSelecting() const { return m_selection && m_selection->isRunning; }

    /// The steps of a selection, for a press on the area itself or on a cell of it.
    void beginSelection(const Finger &finger);
    void followSelection(const Finger &finger, bool hasStrayed);
    void endSelection(const Finger &finger, bool isTap);
    void resetSelection();

    /// Whether the finger is on the area or on something in it.
    bool isUnder(const Finger &finger) const;

    virtual bool allowsDrag() const { return true; }
    virtual void updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                        const Finger &finger) = 0;

protected:
    enum class SelectionStart { Never, AtOnce, AfterHold };

    const Page &page() const;
    void showItems(const CalendarItems &items);

    /// Where the selection was pressed. There must be one.
    QPointF selectionOrigin() const { return m_selection->pressPoint; }

    virtual SelectionStart selectionStart() const = 0;
    virtual DateRangeMobile rangeBetween(QPointF pressPoint, QPointF movePoint) const = 0;
    virtual bool extendsSelection(const Finger &finger) const { return isUnder(finger); }
    virtual void selectionRunningChanged() { }
    virtual void completeCellClick(CalendarEventMobile &) { }

    void pressed(const Finger &finger) override { beginSelection(finger); }
    void moved(const Finger &finger) override { followSelection(finger, hasStrayed(finger)); }
    void released(const Finger &finger, bool isTap) override { endSelection(finger, isTap); }
    void cancelled() override { resetSelection(); }

private:
    struct Selection
    {
        QPointF pressPoint;
        QPointF movePoint;
        bool isRunning = false;
    };

    void startRangeSelection();

    QList<ICalendarMobileDataRenderer *> m_itemRenderers;
    std::optional<Selection> m_selection;
    DateRangeMobile m_pageAtPress;
    Timer m_holdTimer;
};

} // namespace Calendar

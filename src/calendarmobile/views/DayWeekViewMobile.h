/*
 * Declares a view that takes touches itself and lends its scrolling group, day cells and day
 * headers to other code by reference. The accessors dereference plain pointers, so the constructor
 * must have set them before the first call.
 */
#pragma once

#include "calendarmobile/views/TouchArea.h"
#include "calendarmobile/views/ViewMobile.h"

namespace Calendar {

class Arrow;
class ColumnHeaderMobile;
class ControllableScollGroup;
class DayCellsMobile;
class DayHeadersMobile;
class HourBarMobile;

/// One day or one week: the all-day area and the column headers above the scrolling hours.
class DayWeekViewMobile : public TouchArea, public ViewMobile
{
    Q_OBJECT

public:
    DayWeekViewMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    void refresh(const QRectF &rect) override;
    bool rangeSelectionInProgress() const override;

    ControllableScollGroup &contentsGroup() const { return *m_contentsGroup; }
    DayCellsMobile &dayCells() const { return *m_dayCells; }
    DayHeadersMobile &dayHeaders() const { return *m_dayHeaders; }

protected:
    void draw(Drawing &drawing) const override;

private:
    void updateColumnsHeaders();
    void placeColumnsHeaders(const QRectF &row);
    void placeUpArrow(QSizeF corner);
    void upArrowClickHandler(const Finger &finger);

    // These child pointers have no default value, unlike m_headersPerDay, so a new constructor has
    // to set each one. The accessors would otherwise dereference an indeterminate pointer.
    ControllableScollGroup *m_contentsGroup;
    HourBarMobile *m_hourBar;
    DayCellsMobile *m_dayCells;
    DayHeadersMobile *m_dayHeaders;
    Arrow *m_upArrow;
    std::vector<ColumnHeaderMobile *> m_columnsHeaders;
    int m_headersPerDay = 0;
};

} // namespace Calendar

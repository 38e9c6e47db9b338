#pragma once

#include <QRectF>

namespace Calendar {

/// What the calendar asks of the month view and of the day and week view.
class ViewMobile
{
public:
    /// Shows the calendar's page with its items, in this part of the views' group.
    virtual void refresh(const QRectF &rect) = 0;

    virtual bool rangeSelectionInProgress() const = 0;

protected:
    ~ViewMobile() = default;
};

} // namespace Calendar

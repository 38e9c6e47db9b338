#include "platform/LocalTime.h"

namespace LocalTime {

QDateTime atClock(QDate day, QTime time)
{
    const QDateTime exact(day, time);
    if (!exact.isValid())
        return QDateTime(day, time.addSecs(3600));
    // In the night that turns the clocks back this time comes twice; it is taken as the first.
    const QDateTime earlier = exact.addSecs(-3600);
    return earlier.date() == day && earlier.time() == time ? earlier : exact;
}

} // namespace LocalTime

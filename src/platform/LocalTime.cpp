#include "platform/LocalTime.h"

namespace LocalTime {

QDateTime atClock(QDate day, QTime time, Pass pass)
{
    const QDateTime exact(day, time);
    if (!exact.isValid())
        return QDateTime(day, time.addSecs(3600));
    // In the night that turns the clocks back this time comes twice, an hour apart; Qt gives either.
    const QDateTime other = exact.addSecs(pass == Pass::First ? -3600 : 3600);
    return other.date() == day && other.time() == time ? other : exact;
}

} // namespace LocalTime

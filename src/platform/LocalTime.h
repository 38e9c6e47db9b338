#pragma once

#include <QDateTime>

namespace LocalTime {

/// The instant at which the clock on the wall shows this day and time. A time that the spring change skips
/// comes an hour later; one that the autumn change gives twice is the first of the two.
QDateTime atClock(QDate day, QTime time);

} // namespace LocalTime

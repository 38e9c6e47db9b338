#pragma once

#include <QDateTime>

namespace LocalTime {

/// Which of the two instants at which the autumn change shows a time twice.
enum class Pass { First, Second };

/// The instant at which the clock on the wall shows this day and time. A time that the spring change skips
/// comes an hour later; one that the autumn change gives twice is the first of the two, or the second when
/// asked for. Any other time comes once, and either pass is it.
QDateTime atClock(QDate day, QTime time, Pass pass = Pass::First);

} // namespace LocalTime

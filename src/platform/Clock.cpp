/*
 * Guards a scheduled callback with a QPointer, which is null once its object is destroyed.
 */
#include "platform/Clock.h"

#include <QPointer>

void Clock::singleShot(Duration delay, const QObject *context, Callback callback)
{
    schedule(delay, [context = QPointer(context), callback = std::move(callback)] {
        if (context)
            callback();
    });
}

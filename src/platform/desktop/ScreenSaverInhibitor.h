#pragma once

#include <QDBusPendingReply>

/// Keeps the screen on for as long as it lives, where the desktop has the freedesktop screen-saver service.
class ScreenSaverInhibitor
{
    Q_DISABLE_COPY_MOVE(ScreenSaverInhibitor)

public:
    ScreenSaverInhibitor();
    ~ScreenSaverInhibitor();

private:
    QDBusPendingReply<uint> m_cookie;
};

/*
 * Asks for an inhibition over the session bus on construction and withdraws it on destruction, in
 * both cases without waiting for the reply. The second call needs the cookie that answers the
 * first, so the destructor hands the pending reply to a watcher that outlives the object.
 */
#include "platform/desktop/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

QDBusPendingCall callScreenSaver(const QString &method, const QVariantList &arguments)
{
    constexpr auto service = "org.freedesktop.ScreenSaver"_L1;
    auto call = QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor()
    : m_cookie(callScreenSaver(u"Inhibit"_s,
                               {QGuiApplication::applicationDisplayName(), u"Synchronisation läuft"_s}))
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    // The cookie that ends the inhibition may still be on its way.
    auto *watcher = new QDBusPendingCallWatcher(m_cookie, qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher] {
        // An error reply, as on a desktop without the service, leaves nothing to withdraw.
        if (const QDBusPendingReply<uint> cookie = *watcher; cookie.isValid())
            callScreenSaver(u"UnInhibit"_s, {cookie.value()});
        watcher->deleteLater();
    });
}

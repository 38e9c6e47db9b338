/*
 * Slides the sheet by counting m_step between 0 and slideSteps on a timer, while progress() turns
 * the step into an eased position. Each tick emits changed(), which also tells QML of the
 * m_offersReset that slideIn() has set just before.
 */
#include "views/login/SlideMenu.h"

#include "utils/DeviceDPI.h"
#include "views/OperatorContent.h"
#include "views/login/Account.h"

#include <QEasingCurve>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int slideSteps = 15;

} // namespace

qreal SlideMenu::progress() const
{
    // The curve starts fast: step 5 of 15 is a third of the way in time, but gives 1 - (2/3)^3,
    // about 0.70.
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(qreal(m_step) / slideSteps);
}

int SlideMenu::bottomPadding() const
{
    return m_model.metrics.formPadding + (DeviceDPI::hasNotch(m_model.platform.device) ? 120 : 0);
}

void SlideMenu::slideIn()
{
    m_offersReset =
        !m_model.configuration->guid.trimmed().isEmpty() && (m_model.isOnline() || Account::hasStoredLogin());
    slideTo(slideSteps);
}

void SlideMenu::slideOut()
{
    slideTo(0);
}

void SlideMenu::showSupport()
{
    m_model.alert.addShowAlert(
        u"Telefonischer Support"_s,
        u"%1 (Mo-Fr 8-16 Uhr)\n\n%2 (kostenpflichtig: Mo-Fr 16-19 Uhr und Sa 10-13 Uhr)"_s.arg(
            OperatorContent::supportPhone(), OperatorContent::supportPhoneAfterHours()));
}

void SlideMenu::showHelp()
{
    m_model.alert.addShowAlert(u"Wo finde ich die Datenbank-ID"_s,
                               u"Bitte schauen Sie im Wendrix-Programm am PC unter Im-/Export "
                               u"und dem Menüpunkt WendrixMobil nach.\n\n"
                               "Dort finden Sie Ihre Datenbank-ID."_s);
}

void SlideMenu::registerAnew()
{
    Account::registerAnew([this] { slideOut(); });
}

void SlideMenu::slideTo(int step)
{
    m_timer.startRepeating(16ms, [this, step] {
        // Moves one step per tick from wherever the sheet stands, so a full slide takes 15 ticks
        // of 16 ms, about 240 ms. If it is at the target already, the first tick adds 0 and stops
        // the timer.
        m_step += std::clamp(step - m_step, -1, 1);
        if (m_step == step)
            m_timer.stop();
        emit changed();
    });
}

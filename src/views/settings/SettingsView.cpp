#include "views/settings/SettingsView.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void SettingsView::chooseFontSize(int fontSize)
{
    const int former = std::exchange(m_model.fontSize, fontSize);
    if (former == fontSize)
        return;
    emit fontSizeChanged();
    m_model.alert.addExecuteAlert(
        u"App Neustart erforderlich"_s,
        u"Die App erfordert einen Neustart, um die gewählte Schriftgröße anwenden zu können.\n\n"
        "Sollte die App nicht automatisch geschlossen werden, beenden Sie diese bitte manuell und starten Sie sie erneut."_s,
        [&model = m_model, view = QPointer(this), fontSize, former] {
            // The exit is for the new size, which the next start reads: without it stored, the app stays
            // as it is, and the user has been told.
            if (!model.keyValues.store(Model::KEY_FONT_SIZE, fontSize)) {
                model.fontSize = former;
                if (view)
                    emit view->fontSizeChanged();
                return;
            }
            model.platform.device.requestExit();
        });
}

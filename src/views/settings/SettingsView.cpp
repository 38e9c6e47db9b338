#include "views/settings/SettingsView.h"

using namespace Qt::StringLiterals;

void SettingsView::chooseFontSize(int fontSize)
{
    if (std::exchange(m_model.fontSize, fontSize) == fontSize)
        return;
    emit fontSizeChanged();
    m_model.alert.addExecuteAlert(
        u"App Neustart erforderlich"_s,
        u"Die App erfordert einen Neustart, um die gewählte Schriftgröße anwenden zu können.\n\n"
        "Sollte die App nicht automatisch geschlossen werden, beenden Sie diese bitte manuell und starten Sie sie erneut."_s,
        [&platform = m_model.platform, fontSize] {
            platform.settings.setValue(Model::KEY_FONT_SIZE, fontSize);
            platform.device.requestExit();
        });
}

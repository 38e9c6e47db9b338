import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property ScheduleMedicsDialog dialog

    title: "Termine anderer Ärzte"
    subtitle: "Zusätzlich zu den eigenen anzeigen"
    preferredWidth: Theme.dp(560)
    onCloseRequested: dialog.close()

    RecordListView {
        objectName: "liMedics"
        rows: form.dialog.medics
        delegate: MedicRenderer {}
        emptyText: "Kein Arzt führt einen Kalender"
        emptyIcon: "medic-filter"
        Layout.preferredHeight: count > 0 ? contentHeight : Theme.dp(200)
        Accessible.name: "Ärzte"
    }

    buttons: DialogButton {
        objectName: "btnContinue"
        text: "Weiter"
        styleName: "buttonGreen"
        onClicked: form.dialog.close()
    }
}

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Views

DialogFrame {
    id: form

    required property TreatmentPositionDialog dialog
    readonly property bool editable: dialog.dialogEnabled

    title: dialog.title
    subtitle: dialog.status
    infoMode: dialog.infoMode

    onCloseRequested: dialog.abort()

    buttons: [
        DialogButton {
            objectName: "btnDelete"
            visible: !form.dialog.isNew
            text: form.compact ? "" : "Löschen"
            iconName: "delete"
            styleName: "buttonRed"
            Accessible.name: "Löschen"
            onClicked: form.dialog.deletePosition()
        },
        DialogButton {
            objectName: "btnAbort"
            text: form.editable ? "Abbrechen" : "Schließen"
            styleName: "buttonBlack"
            onClicked: form.dialog.abort()
        },
        DialogButton {
            objectName: "btnComplete"
            visible: form.editable
            text: "Speichern"
            styleName: "buttonGreen"
            longClickEnabled: true
            onClicked: form.dialog.save()
            onLongClick: form.dialog.saveAndContinue()
        }
    ]

    Form {
        id: scroller
        objectName: "positionForm"
        maximumColumns: 1

        PositionBillingFields {
            dialog: form.dialog
            enabled: form.editable
            Layout.fillWidth: true
        }

        PositionMedicineFields {
            editor: form.dialog.editor
            editable: form.editable
            Layout.fillWidth: true
        }

        PositionReportFields {
            editor: form.dialog.editor
            editable: form.editable
            Layout.fillWidth: true
        }
    }

    Connections {
        target: form.dialog

        function onOpened() {
            scroller.contentY = 0
        }
    }
}

import QtQuick
import Wendrix.Controls
import Wendrix.Views

DialogFrame {
    id: form

    required property TreatmentEditDialog dialog
    readonly property bool editable: dialog.dialogEnabled

    title: dialog.title
    subtitle: dialog.status
    infoMode: dialog.infoMode

    onCloseRequested: dialog.abort()
    onVisibleChanged: scroller.contentY = 0

    buttons: [
        DialogButton {
            objectName: "btnAbort"
            text: form.editable ? "Abbrechen" : "Schließen"
            styleName: "buttonBlack"
            onClicked: form.dialog.abort()
        },
        AddButton {
            objectName: "btnAddPosition"
            visible: form.dialog.isNew
            text: "Position"
            Accessible.name: "Position hinzufügen"
            onClicked: form.dialog.addPosition()
        },
        DialogButton {
            objectName: "btnComplete"
            visible: form.editable
            text: "Speichern"
            styleName: "buttonGreen"
            onClicked: form.dialog.save()
        }
    ]

    TreatmentHeaderFields {
        id: scroller
        objectName: "treatmentForm"
        dialog: form.dialog
    }
}

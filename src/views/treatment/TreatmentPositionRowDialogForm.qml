import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property TreatmentPositionRowDialog dialog

    title: "Betrag übertragen"
    preferredWidth: Theme.dp(680)

    onCloseRequested: dialog.close()

    buttons: [
        DialogButton {
            objectName: "btnAbort"
            text: "Abbrechen"
            styleName: "buttonBlack"
            onClicked: form.dialog.close()
        },
        DialogButton {
            objectName: "btnContinue"
            enabled: form.dialog.showConfirmButton
            text: "Übertragen"
            styleName: "buttonGreen"
            onClicked: form.dialog.moveAmount()
        }
    ]

    FormText {
        objectName: "question"
        text: form.dialog.question
        Layout.margins: Theme.formPadding
    }

    Divider {}

    RecordListView {
        objectName: "liPositions"
        implicitHeight: Math.max(contentHeight, Theme.rowHeight)
        rows: form.dialog.positions
        delegate: TreatmentPositionRowRenderer {}
        Accessible.name: "Zielpositionen"
    }
}

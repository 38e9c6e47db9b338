import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property TreatmentFreeTextDialog dialog

    title: "Neue Textzeile"
    preferredWidth: Theme.dp(600)

    onCloseRequested: dialog.close()

    buttons: [
        DialogButton {
            objectName: "btnAbort"
            text: "Abbrechen"
            styleName: "buttonBlack"
            onClicked: form.dialog.close()
        },
        DialogButton {
            objectName: "btnComplete"
            text: "Speichern"
            styleName: "buttonGreen"
            onClicked: form.dialog.save()
        }
    ]

    Form {
        maximumColumns: 1

        InfoTextInput {
            objectName: "tiFreeText"
            label: "Text (höchstens " + maxChars + " Zeichen)"
            prompt: "Freitext"
            autoCapitalize: "sentence"
            maxChars: form.dialog.maxChars
            field: form.dialog.freeText
            onAccepted: form.dialog.save()
        }
    }
}

import QtQuick
import Wendrix.Controls
import Wendrix.Views

DialogFrame {
    id: form

    required property ScheduleDialog dialog

    title: dialog.stored ? "Termin bearbeiten" : "Neuer Termin"
    subtitle: dialog.medicName
    infoMode: dialog.infoMode
    onCloseRequested: dialog.close()

    Form {
        objectName: "scheduleForm"
        onVisibleChanged: contentY = 0

        InfoTextInput {
            objectName: "tiLabel"
            label: "Bezeichnung"
            prompt: "Text, der im Kalender steht"
            field: form.dialog.name
        }

        InfoTextInput {
            objectName: "tiLocation"
            label: "Ort"
            prompt: "Wo der Termin stattfindet"
            field: form.dialog.location
        }

        FormRow {
            label: "Beginn"

            WendrixDateSpinner {
                objectName: "dateSpinnerStart"
                displayMode: WendrixDateSpinner.DISPLAY_MODE_DATE_TIME
                field: form.dialog.start
                Accessible.name: "Beginn"
            }
        }

        FormRow {
            label: "Ende"

            WendrixDateSpinner {
                objectName: "dateSpinnerEnd"
                displayMode: WendrixDateSpinner.DISPLAY_MODE_DATE_TIME
                field: form.dialog.end
                Accessible.name: "Ende"
            }
        }

        SwitchRow {
            objectName: "tsFullTime"
            text: "Ganztägig"
            checked: form.dialog.fullTime
            onToggled: form.dialog.fullTime = checked
        }

        SwitchRow {
            objectName: "tsPrivate"
            text: "Privat"
            checked: form.dialog.privateDate
            onToggled: form.dialog.privateDate = checked
        }

        ComboBoxMobile {
            objectName: "cmbMedics"
            label: "Arzt"
            prompt: "In wessen Kalender er steht"
            dataProvider: form.dialog.medics
            onClicked: form.dialog.infoMode.close()
        }

        ComboBoxMobile {
            objectName: "cmbTypes"
            label: "Terminart"
            prompt: "Bestimmt die Farbe"
            dataProvider: form.dialog.types
            onClicked: form.dialog.infoMode.close()
        }

        InfoTextArea {
            objectName: "taNotice"
            label: "Notiz"
            prompt: "Was sonst zum Termin zu wissen ist"
            field: form.dialog.notice
        }
    }

    buttons: [
        DialogButton {
            objectName: "btnDelete"
            visible: form.dialog.stored
            text: "Löschen"
            styleName: "buttonRed"
            onClicked: form.dialog.remove()
        },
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
}

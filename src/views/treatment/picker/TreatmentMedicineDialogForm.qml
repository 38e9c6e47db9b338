import QtQuick
import Wendrix.Controls
import Wendrix.Views

Item {
    id: form

    required property TreatmentMedicineDialog dialog

    DialogFrame {
        objectName: "group"
        title: "Artikel auswählen"
        fillHeight: true
        enabled: !form.dialog.waitingTimeDialog.shown

        onCloseRequested: form.dialog.close()

        buttons: [
            DialogButton {
                objectName: "btnAbort"
                text: "Abbrechen"
                styleName: "buttonBlack"
                onClicked: form.dialog.close()
            },
            BackButton {
                objectName: "btnCloseList"
                text: "Ohne Artikel"
                onClicked: form.dialog.enterManually()
            },
            DialogButton {
                objectName: "btnFreeText"
                text: "Freitext"
                iconName: "text"
                onClicked: form.dialog.enterFreeText()
            }
        ]

        SearchPane {
            listName: "liMedicine"
            search: form.dialog.search
            rows: form.dialog.rows
            types: form.dialog.filterTypes
            prompt: "Artikel suchen"
            emptyText: "Keine passenden Artikel"
            delegate: MedicineRenderer {}

            onTypeTapped: type => form.dialog.toggleType(type)
        }
    }

    WaitingTimeDialogForm {
        objectName: "waitingTimeDialog"
        dialog: form.dialog.waitingTimeDialog
        visible: dialog.shown
    }
}

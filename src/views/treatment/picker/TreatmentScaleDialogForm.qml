import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property TreatmentScaleDialog dialog

    title: "Staffel auswählen"
    preferredWidth: Theme.dp(720)
    fillHeight: true

    onCloseRequested: dialog.close()

    buttons: DialogButton {
        objectName: "btnAbort"
        text: "Abbrechen"
        styleName: "buttonBlack"
        onClicked: form.dialog.close()
    }

    SearchPane {
        listName: "liScales"
        search: form.dialog.search
        rows: form.dialog.rows
        prompt: "Staffel suchen"
        emptyText: "Keine passenden Staffeln"

        delegate: TwoLineRow {
            topStyle: "medicineRendererLabel"
            bottomStyle: "medicineRendererLabelBottom"
        }
    }
}

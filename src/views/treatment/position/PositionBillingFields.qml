import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// What the bill shows of a position.
FormGrid {
    id: fields

    required property TreatmentPositionDialog dialog
    readonly property PositionEditor editor: dialog.editor

    FormRow {
        InfoTextInput {
            objectName: "tiName"
            label: "Artikel"
            prompt: "Arznei, Leistung oder Material"
            field: fields.editor.name
            autoCapitalize: "sentence"
        }

        ListButton {
            objectName: "btnOpenMedicine"
            implicitHeight: Theme.textInputHeight
            Layout.alignment: Qt.AlignBottom
            Accessible.name: "Artikel aus der Liste wählen"
            onClicked: fields.dialog.openMedicineList()
        }
    }

    FormRow {
        NumberInput {
            objectName: "tiLineNo"
            label: "Laufende Nummer"
            prompt: "Zeile im Beleg"
            field: fields.editor.lineNo
        }

        InfoTextInput {
            objectName: "tiType"
            label: "Typ"
            prompt: "A, G, K, L, T, V"
            field: fields.editor.type
            autoCapitalize: "all"
        }
    }

    InfoTextInput {
        objectName: "tiDescription"
        label: "Beschreibung"
        prompt: "Text der Zeile auf der Rechnung"
        field: fields.editor.description
        autoCapitalize: "sentence"
        wide: true
    }

    FormRow {
        NumberInput {
            id: tiQuantity
            objectName: "tiQuantity"
            label: "Menge"
            prompt: "Anzahl"
            field: fields.editor.quantity
        }

        NumberInput {
            objectName: "tiFactor"
            label: "Faktor (%)"
            prompt: "100 = einfach"
            field: fields.editor.factor
        }
    }

    FormRow {
        objectName: "toggleGroup"
        visible: fields.editor.offersSingleQuantity
        Layout.alignment: Qt.AlignBottom

        SwitchRow {
            objectName: "tsSingleQuantity"
            text: "Einzelmenge aus der Packung"
            checked: fields.editor.singleQuantity
            onToggled: fields.dialog.setSingleQuantity(checked)
        }
    }

    // Keeps the amounts below on a line of their own.
    Item {
        visible: fields.columns > 1 && !fields.editor.offersSingleQuantity
    }

    FormRow {
        NumberInput {
            objectName: "tiPrice"
            label: "Netto (€)"
            prompt: "Ganze Zeile"
            field: fields.editor.price
        }

        NumberInput {
            objectName: "tiTax"
            label: "MwSt. (%)"
            prompt: "Steuersatz"
            field: fields.editor.tax
        }
    }

    FormRow {
        NumberInput {
            objectName: "tiGrossPrice"
            label: "Brutto (€)"
            prompt: "Vor Rabatt"
            field: fields.editor.grossPrice
        }

        NumberInput {
            objectName: "tiDiscount"
            label: "Rabatt (%)"
            prompt: "0 bis 100"
            field: fields.editor.discount
        }
    }

    Connections {
        target: fields.dialog

        function onQuantityFocusRequested() {
            tiQuantity.forceActiveFocus()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// The amounts and the receipt of a payment.
Form {
    id: form

    required property CashView view

    component Total: RowLayout {
        id: total

        required property string name
        required property string label
        required property string amount
        property string styleName: "muted"

        PlainLabel {
            text: total.label
            styleName: total.styleName
            Layout.fillWidth: true
        }

        PlainLabel {
            objectName: total.name
            text: total.amount
            styleName: total.styleName
        }
    }

    onVisibleChanged: contentY = 0

    ColumnLayout {
        spacing: Theme.spaceSmall
        Layout.columnSpan: form.columns

        Total {
            name: "txtNewPositions"
            label: "Neue Positionen"
            amount: form.view.newPositions
        }

        Total {
            name: "txtSyncPositions"
            label: "Synchronisierte Positionen"
            amount: form.view.syncPositions
        }

        Divider {}

        Total {
            name: "txtTotal"
            label: "Offener Betrag"
            amount: form.view.currentCashAmount
            styleName: "title"
        }
    }

    InfoTextInput {
        objectName: "tiDiscount"
        label: "Skonto (%)"
        prompt: "Nachlass in Prozent"
        softKeyboardType: "number"
        visible: form.view.discountAllowed
        field: form.view.tiDiscount
    }

    InfoTextInput {
        objectName: "tiAusbuchen"
        label: "Ausbuchen (€)"
        prompt: "Betrag, der erlassen wird"
        softKeyboardType: "number"
        visible: form.view.discountAllowed
        field: form.view.tiAusbuchen
    }

    InfoTextInput {
        objectName: "tiAmount"
        label: "Kassenbetrag (€)"
        prompt: "Betrag, den der Kunde zahlt"
        softKeyboardType: "number"
        field: form.view.tiAmount
    }

    ComboBoxMobile {
        objectName: "cmbPaymentType"
        label: "Zahlart"
        prompt: "Bar oder mit EC-Karte"
        dataProvider: form.view.cmbPaymentType
    }

    InfoTextInput {
        objectName: "tiReceiptNo"
        label: "Belegnummer"
        prompt: "Nummer der Quittung"
        field: form.view.tiReceiptNo
    }

    SwitchRow {
        objectName: "tsReceipt"
        text: "Beleg"
        checked: form.view.receipt
        onToggled: form.view.receipt = checked
    }
}

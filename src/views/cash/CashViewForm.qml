import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

ModulePage {
    id: form

    required property CashView view

    title: view.title

    // At the top, far from the booking button, so that a double tap on it cannot book.
    RowLayout {
        visible: !form.view.paying
        spacing: Theme.space
        Layout.fillHeight: false
        Layout.margins: Theme.space
        Layout.leftMargin: Theme.formPadding
        Layout.rightMargin: Theme.formPadding

        FormText {
            objectName: "txtInfo"
            wide: false
            text: "Wählen Sie die Behandlungen, die bezahlt werden."
            styleName: "small muted"
        }

        DialogButton {
            objectName: "btnContinue"
            text: "Weiter"
            styleName: "buttonGreen"
            onClicked: form.view.continueToPayment()
        }
    }

    Divider {
        visible: !form.view.paying
    }

    RecordListView {
        objectName: "liCashItems"
        visible: !form.view.paying
        rows: form.view.liCashItems
        delegate: CashRenderer {}
        emptyText: "Keine offenen Behandlungen"
        emptyIcon: "cash"
        Accessible.name: "Offene Behandlungen"
    }

    InfoScope {
        visible: form.view.paying
        infoMode: form.view.infoMode
        Layout.fillWidth: true
        Layout.fillHeight: true

        CashPayment {
            objectName: "paymentForm"
            anchors.fill: parent
            view: form.view
        }
    }

    Divider {
        visible: form.view.paying
    }

    RowLayout {
        visible: form.view.paying
        spacing: Theme.space
        Layout.fillHeight: false
        Layout.margins: Theme.space
        Layout.leftMargin: Theme.formPadding
        Layout.rightMargin: Theme.formPadding

        InfoButton {
            objectName: "btnInfo"
            styleName: form.view.infoMode.active ? "buttonGreen" : "formButton"
            onClicked: form.view.infoMode.toggle()
        }

        ButtonRow {
            DialogButton {
                objectName: "btnCash"
                text: "Buchen"
                styleName: "buttonGreen"
                onClicked: form.view.book()
            }
        }
    }
}

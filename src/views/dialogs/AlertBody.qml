pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// What stands between an alert's title and its buttons.
Column {
    id: body

    required property AlertOverlay alert

    spacing: Theme.spaceSmall

    PlainLabel {
        objectName: "alertText"
        width: body.width
        visible: body.alert.content === AlertOverlay.Message || body.alert.content === AlertOverlay.Terms
        text: visible ? body.alert.text : ""
        wrapMode: Text.Wrap
    }

    InfoTextArea {
        objectName: "detailsText"
        width: body.width
        visible: body.alert.content === AlertOverlay.Details
        text: visible ? body.alert.text : ""
        editable: false
        Accessible.name: "Details"
    }

    InfoTextInput {
        objectName: "tiQuantity"
        width: body.width
        visible: body.alert.content === AlertOverlay.Quantity
        label: "Menge"
        prompt: "Wie oft die Staffel berechnet wird"
        softKeyboardType: "number"
        field: body.alert.quantity
    }

    Repeater {
        model: body.alert.cashRows

        RowLayout {
            id: cashRow

            required property var modelData
            readonly property string styleName: modelData.strong ? "bold accent" : ""

            width: body.width
            spacing: Theme.spaceSmall

            PlainLabel {
                text: cashRow.modelData.label
                styleName: cashRow.styleName
                Layout.fillWidth: true
            }

            PlainLabel {
                objectName: cashRow.modelData.name
                text: cashRow.modelData.amount
                styleName: cashRow.styleName
            }

            PlainLabel {
                text: "€"
                styleName: cashRow.styleName
            }
        }
    }

    ColumnLayout {
        objectName: "aboutGroup"
        width: body.width
        visible: body.alert.content === AlertOverlay.About
        spacing: Theme.spaceSmall

        Icon {
            name: "logo"
            size: Theme.dp(72)
            Layout.alignment: Qt.AlignHCenter
        }

        PlainLabel {
            text: "Wendrix Mobil"
            styleName: "bold"
            Layout.alignment: Qt.AlignHCenter
        }

        PlainLabel {
            objectName: "txtScreen"
            text: body.alert.screenLine
            styleName: "small muted"
            Layout.alignment: Qt.AlignHCenter
        }

        DialogButton {
            objectName: "btnEMail"
            text: body.alert.supportMail
            iconName: "mail"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: body.width
            Layout.topMargin: Theme.spaceSmall
            onClicked: body.alert.writeToSupport()
        }
    }
}

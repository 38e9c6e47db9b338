pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property CustomerCallDialog dialog

    title: "Anrufen"
    subtitle: dialog.customerName
    preferredWidth: Theme.dp(440)

    onCloseRequested: dialog.close()

    buttons: DialogButton {
        objectName: "btnAbort"
        text: "Abbrechen"
        styleName: "buttonBlack"
        onClicked: form.dialog.close()
    }

    Form {
        objectName: "phoneGroup"
        maximumColumns: 1

        Repeater {
            model: form.dialog.numbers

            DialogButton {
                required property var modelData

                objectName: modelData.field + "Button"
                text: modelData.number
                iconName: modelData.field === "mobile" ? "mobile" : "phone"
                styleName: "customerPhoneItem formButton"
                Layout.fillWidth: true
                onClicked: form.dialog.call(text)
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

Rectangle {
    id: form

    required property WelcomeView view
    readonly property bool registering: view.state === WelcomeView.STATE_REGISTER
    // On a phone held sideways the fields and their button need all the height.
    readonly property bool low: height < Theme.compactWidth

    color: Theme.background

    ScrollArea {
        anchors.fill: parent
        contentHeight: Math.max(form.height, card.height + 2 * Theme.spaceLarge)

        Rectangle {
            id: card
            anchors.centerIn: parent
            width: Math.min(Theme.dp(480), form.width - 2 * Theme.spaceLarge)
            height: column.implicitHeight + 2 * column.anchors.margins
            radius: Theme.radiusLarge
            color: Theme.surface
            border.width: Theme.line
            border.color: Theme.divider

            ColumnLayout {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.dp(form.low ? 16 : 28)
                spacing: Theme.space

                Icon {
                    visible: !form.low
                    name: "logo"
                    size: Theme.dp(72)
                    Layout.alignment: Qt.AlignHCenter
                }

                PlainLabel {
                    visible: form.registering || !form.low
                    text: "Wendrix Mobil"
                    styleName: "display"
                    Layout.alignment: Qt.AlignHCenter
                }

                FormText {
                    visible: form.registering || !form.low
                    text: form.registering ? "Verbinden Sie dieses Gerät einmalig mit der Datenbank Ihrer Praxis."
                                           : "Melden Sie sich mit Ihren Wendrix-Benutzerdaten an."
                    horizontalAlignment: Text.AlignHCenter
                }

                InfoTextInput {
                    objectName: "tiGUID"
                    visible: form.registering
                    label: "Datenbank-ID"
                    prompt: "Steht in Wendrix am PC"
                    field: form.view.guid
                    onAccepted: form.view.registerDevice()
                }

                DialogButton {
                    objectName: "btRegister"
                    visible: form.registering
                    text: "Registrieren"
                    styleName: "buttonGreen"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceSmall
                    onClicked: form.view.registerDevice()
                }

                InfoTextInput {
                    objectName: "tiUser"
                    visible: !form.registering
                    label: "Benutzername"
                    prompt: "Ihr Benutzername in Wendrix"
                    field: form.view.user
                    onAccepted: password.forceActiveFocus()
                }

                InfoTextInput {
                    id: password
                    objectName: "tiPassword"
                    visible: !form.registering
                    label: "Kennwort"
                    prompt: "Ihr Kennwort in Wendrix"
                    displayAsPassword: true
                    field: form.view.password
                    onAccepted: form.view.logIn()
                }

                SwitchRow {
                    objectName: "tsAutoLogin"
                    visible: !form.registering
                    text: "Automatisch anmelden"
                    checked: form.view.autoLogin
                    onToggled: form.view.autoLogin = checked
                }

                DialogButton {
                    objectName: "btLogin"
                    visible: !form.registering
                    text: "Anmelden"
                    styleName: "buttonGreen"
                    Layout.fillWidth: true
                    onClicked: form.view.logIn()
                }

                DialogButton {
                    objectName: "btReset"
                    visible: !form.registering
                    text: "Neu registrieren"
                    styleName: "flatButton"
                    Layout.fillWidth: true
                    onClicked: form.view.registerAnew()
                }
            }
        }
    }

    SlideMenuForm {
        anchors.fill: parent
        menu: form.view.slideMenu
    }
}

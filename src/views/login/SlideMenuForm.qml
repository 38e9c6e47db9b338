import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

InputBlocker {
    id: form

    required property SlideMenu menu

    objectName: "slideMenu"
    visible: menu.progress > 0
    onVisibleChanged: if (visible) forceActiveFocus()

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: Theme.scrim
        opacity: form.menu.progress
    }

    Rectangle {
        id: sheet

        readonly property real shownHeight: entries.y + entries.implicitHeight + form.menu.bottomPadding

        objectName: "contentGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: form.height - shownHeight * form.menu.progress
        width: Math.min(Theme.dp(560), form.width)
        // The lower corners stay below the edge.
        height: shownHeight + radius
        radius: Theme.radiusLarge
        color: Theme.surface

        ColumnLayout {
            id: entries
            objectName: "welcomeMenu"
            x: Theme.formPadding
            y: Theme.formPadding
            width: sheet.width - 2 * x
            spacing: Theme.space

            PlainLabel {
                text: "Willkommen bei Wendrix Mobil"
                styleName: "title"
                Layout.fillWidth: true
            }

            DialogButton {
                objectName: "btSupport"
                text: "Telefonischer Support"
                iconName: "phone"
                Layout.fillWidth: true
                onClicked: form.menu.showSupport()
            }

            DialogButton {
                objectName: "btHelp"
                text: "Wo finde ich die Datenbank-ID?"
                iconName: "help"
                Layout.fillWidth: true
                onClicked: form.menu.showHelp()
            }

            DialogButton {
                objectName: "btContinue"
                text: "Weiter"
                styleName: "buttonGreen"
                Layout.fillWidth: true
                onClicked: form.menu.slideOut()
            }

            DialogButton {
                objectName: "btReset"
                visible: form.menu.offersReset
                text: "Neu registrieren"
                styleName: "buttonRed"
                Layout.fillWidth: true
                onClicked: form.menu.registerAnew()
            }
        }
    }
}

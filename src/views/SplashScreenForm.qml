import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// The busy overlay. It comes with every save, so it veils the screen only lightly.
InputBlocker {
    id: form

    objectName: "splashScreen"
    visible: splashScreen.shown

    SplashScreen {
        id: splashScreen
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        opacity: 0.45
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(Theme.dp(420), form.width - 2 * Theme.spaceLarge)
        height: content.height + 2 * Theme.spaceLarge
        radius: Theme.radiusLarge
        color: Theme.accentDark

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceLarge
            spacing: Theme.space

            WendrixBusyCursor {
                objectName: "busyIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
            }

            PlainLabel {
                objectName: "txtInfo"
                width: parent.width
                visible: text !== ""
                text: splashScreen.infoText
                styleName: "inverse"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            // A server that holds a request without answering must not hold the user as long.
            DialogButton {
                objectName: "btnGiveUp"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: splashScreen.canGiveUp
                text: "Abbrechen"
                Accessible.name: "Warten abbrechen"
                onClicked: splashScreen.giveUp()
            }
        }
    }
}

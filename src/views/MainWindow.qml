import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// The app's layers, from the bottom up.
Window {
    id: window

    required property StartScreen startScreen
    required property StartView startView

    title: "Wendrix Mobil"
    color: Theme.background

    HitArea {
        onClicked: {
            forceActiveFocus()
            window.startView.clickOutside()
        }
    }

    StartViewForm {
        id: mainView
        anchors.fill: parent
        view: window.startView
    }

    SplashScreenForm {
        id: busyOverlay
        anchors.fill: parent
    }

    AlertOverlayForm {
        id: alertOverlay
        anchors.fill: parent
    }

    StartScreenForm {
        id: logoScreen
        anchors.fill: parent
        startScreen: window.startScreen
    }

    KeyGuard {
        topLayer: logoScreen.visible ? logoScreen
                : alertOverlay.visible ? alertOverlay
                : busyOverlay.visible ? busyOverlay : mainView.topLayer
    }
}

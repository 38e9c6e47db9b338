import QtQuick
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// The app's layers, from the bottom up.
Window {
    id: window

    required property StartScreen startScreen
    required property StartView startView
    /// The device's screen in its own pixels, and the scale at which the window shows it.
    required property size deviceSize
    required property real deviceScale

    readonly property Item popupLayer: T.Overlay.overlay

    // Qt keeps the popups' layer at the window's size; it is made to stand over the stage like the layers.
    function fitPopupLayer() {
        popupLayer.transformOrigin = Item.TopLeft
        popupLayer.scale = deviceScale
        popupLayer.width = stage.width
        popupLayer.height = stage.height
    }

    title: "Wendrix Mobil"
    color: Theme.background

    Component.onCompleted: fitPopupLayer()

    Connections {
        target: window.popupLayer

        function onWidthChanged() { window.fitPopupLayer() }
        function onHeightChanged() { window.fitPopupLayer() }
    }

    // Laid out for the device's screen and drawn at the window's size; touches are mapped back by Qt.
    Item {
        id: stage
        objectName: "stage"
        width: window.deviceSize.width
        height: window.deviceSize.height
        scale: window.deviceScale
        transformOrigin: Item.TopLeft

        onWidthChanged: window.fitPopupLayer()
        onHeightChanged: window.fitPopupLayer()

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
    }

    KeyGuard {
        topLayer: logoScreen.visible ? logoScreen
                : alertOverlay.visible ? alertOverlay
                : busyOverlay.visible ? busyOverlay : mainView.topLayer
    }
}

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// The camera's video, then the picture with its tools and its description: beside it where the screen is wide.
GridLayout {
    id: pane

    required property CameraView view
    readonly property PhotoCapture capture: view.capture
    readonly property bool sideBySide: parent.width > parent.height

    columns: sideBySide ? 2 : 1
    columnSpacing: 0
    rowSpacing: 0

    Connections {
        target: pane.capture

        function onStateChanged() {
            viewfinder.setSource(pane.capture.viewfinderShown ? "Viewfinder.qml" : "", { capture: pane.capture })
        }
    }

    Rectangle {
        color: "black"
        Layout.fillWidth: true
        Layout.fillHeight: true

        ZoomedPicture {
            objectName: "image"
            anchors.fill: parent
            picture: pane.capture.picture
            zoom: pane.view.zoom
            // As a button does, so that the description is left and a soft keyboard closes.
            onTouched: pane.forceActiveFocus(Qt.MouseFocusReason)
        }

        WendrixBusyCursor {
            objectName: "pictureLoading"
            anchors.centerIn: parent
            visible: pane.capture.loading
        }

        Loader {
            id: viewfinder
            anchors.fill: parent
        }
    }

    ColumnLayout {
        visible: !pane.capture.viewfinderShown
        enabled: pane.capture.hasPicture
        spacing: Theme.space
        Layout.fillWidth: !pane.sideBySide
        Layout.fillHeight: false
        Layout.preferredWidth: Theme.dp(280)
        Layout.alignment: Qt.AlignTop
        Layout.margins: Theme.space

        RowLayout {
            spacing: Theme.spaceSmall

            DialogButton {
                objectName: "btnRotateLeft"
                iconName: "rotate-left"
                Layout.fillWidth: true
                Accessible.name: "Nach links drehen"
                onClicked: pane.capture.rotateLeft()
            }

            DialogButton {
                objectName: "btnRotateRight"
                iconName: "rotate"
                Layout.fillWidth: true
                Accessible.name: "Nach rechts drehen"
                onClicked: pane.capture.rotateRight()
            }

            DialogButton {
                objectName: "btnZoomOut"
                iconName: "zoom-out"
                Layout.fillWidth: true
                Accessible.name: "Verkleinern"
                onClicked: pane.view.zoom.zoomOut()
            }

            DialogButton {
                objectName: "btnZoomIn"
                iconName: "zoom-in"
                Layout.fillWidth: true
                Accessible.name: "Vergrößern"
                onClicked: pane.view.zoom.zoomIn()
            }
        }

        InfoTextArea {
            objectName: "taDescription"
            label: "Beschreibung"
            prompt: "Was das Bild zeigt"
            boxHeight: Theme.byClass(100, 100, 200, 300, 300)
            field: pane.capture.description
        }
    }
}

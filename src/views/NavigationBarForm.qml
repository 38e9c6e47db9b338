pragma ComponentBehavior: Bound

import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// The bar along the bottom edge, and above it the call-out with the buttons that do not fit.
Item {
    id: form

    required property NavigationBar navigationBar
    readonly property int barHeight: Theme.navigationButtonHeight + Theme.line
    readonly property int calloutCount: navigationBar.buttons.length - navigationBar.barCount

    component ModuleButton: NavigationButton {
        required property int index
        required property var modelData

        label: modelData.label
        iconName: modelData.icon
    }

    objectName: "navigationBar"
    visible: navigationBar.shown

    HitArea {
        visible: callout.visible
        backgroundColor: Theme.scrim
        backgroundAlpha: 0.5
        onClicked: form.navigationBar.calloutOpen = false
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: form.barHeight
        color: Theme.surface

        Divider {
            width: parent.width
        }

        Row {
            id: buttonContainer

            readonly property int places: form.navigationBar.barCount + (form.calloutCount > 0 ? 1 : 0)

            objectName: "buttonContainer"
            // Buttons keep their size; the width left over goes evenly between them and to both ends.
            spacing: Math.max(0, Math.floor((bar.width - places * Theme.navigationButtonWidth) / (places + 1)))
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom

            Repeater {
                model: form.navigationBar.buttons

                ModuleButton {
                    objectName: modelData.name
                    visible: index < form.navigationBar.barCount
                    active: index === form.navigationBar.activeIndex
                    showSeparator: form.calloutCount > 0 && index === form.navigationBar.barCount - 1
                    separatorOffset: buttonContainer.spacing / 2
                    onClicked: form.navigationBar.clickHandler(index)
                }
            }

            ComponentsButton {
                objectName: "btCallout"
                visible: form.calloutCount > 0
                active: callout.visible || form.navigationBar.activeIndex >= form.navigationBar.barCount
                onClicked: form.navigationBar.calloutOpen = !form.navigationBar.calloutOpen
            }
        }
    }

    Rectangle {
        id: callout
        anchors.right: parent.right
        anchors.bottom: bar.top
        anchors.margins: Theme.spaceSmall
        width: calloutTile.width + 2 * Theme.spaceSmall
        height: calloutTile.height + 2 * Theme.spaceSmall
        visible: form.navigationBar.calloutOpen
        radius: Theme.radiusLarge
        color: Theme.surface

        InputBlocker {
            anchors.fill: parent
        }

        Grid {
            id: calloutTile
            objectName: "calloutTile"
            anchors.centerIn: parent
            columns: Math.max(2, Math.min(4, form.navigationBar.barCount))
            spacing: Theme.spaceSmall

            Repeater {
                model: form.navigationBar.buttons

                ModuleButton {
                    objectName: modelData.calloutName
                    visible: index >= form.navigationBar.barCount
                    active: index === form.navigationBar.activeIndex
                    showBorder: true
                    onClicked: form.navigationBar.clickHandler(index)
                }
            }
        }
    }
}

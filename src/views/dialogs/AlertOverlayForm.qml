pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

InputBlocker {
    id: form

    objectName: "alert"
    visible: alert.shown

    AlertOverlay {
        id: alert

        onAlertChanged: {
            scroller.contentY = 0
            if (shown)
                box.forceActiveFocus()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Rectangle {
        id: box
        objectName: "alertGroup"
        anchors.centerIn: parent
        width: Math.min(alert.maximumWidth, form.width, Theme.dp(alert.content === AlertOverlay.Terms ? 900 : 560))
        height: Math.min(column.implicitHeight + 2 * Theme.formPadding, form.height - 2 * alert.alertPadding)
        radius: Theme.radiusLarge
        color: Theme.surface

        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.title

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.formPadding
            spacing: Theme.space

            RowLayout {
                objectName: "titleGroup"
                visible: alert.content !== AlertOverlay.Terms
                Layout.fillHeight: false

                WrappedLabel {
                    objectName: "alertTitle"
                    text: alert.title
                    styleName: "title"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                }

                DialogButton {
                    objectName: "btnClose"
                    visible: alert.closable
                    iconName: "close"
                    styleName: "flatButton"
                    Layout.preferredWidth: Theme.touchSize
                    Layout.preferredHeight: Theme.touchSize
                    Layout.alignment: Qt.AlignTop
                    Layout.margins: -Theme.spaceSmall
                    Accessible.name: "Schließen"
                    onClicked: alert.closeAlert()
                }
            }

            ScrollArea {
                id: scroller
                objectName: "scroller"
                contentHeight: body.height
                // The scroll bar runs in the box's margin, so that the body is as wide as the buttons.
                Layout.rightMargin: -Theme.space

                AlertBody {
                    id: body
                    width: scroller.width - Theme.space
                    alert: alert
                }
            }

            Divider {
                opacity: scroller.atYEnd ? 0 : 1
                Layout.topMargin: -column.spacing
            }

            CheckBoxRow {
                objectName: "cbConfirm"
                visible: alert.content === AlertOverlay.Terms
                text: "Ich akzeptiere die Nutzungsbedingungen."
                checked: alert.termsTicked
                onToggled: alert.termsTicked = checked
            }

            ButtonRow {
                Layout.topMargin: Theme.spaceSmall

                Repeater {
                    model: alert.buttons

                    AlertButton {
                        required property int index
                        required property var modelData

                        objectName: modelData.name
                        enabled: alert.content !== AlertOverlay.Terms || alert.termsTicked
                        text: modelData.label
                        styleName: modelData.style
                        onClicked: alert.clickHandler(index)
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

// A dialog over its whole parent: a dimmed ground that takes all input, and a card with title, body and
// buttons that never outgrows it. The children form a column; a Form or a list among them scrolls.
InfoScope {
    id: frame

    property string title
    property string subtitle
    property real preferredWidth: Theme.dp(920)
    // For bodies without a height of their own, such as lists.
    property bool fillHeight: false
    property bool closable: true
    property alias headerButtons: headerExtras.data
    property alias buttons: footer.data
    default property alias body: bodyColumn.data

    readonly property bool compact: width < Theme.compactWidth
    readonly property int margin: compact || height < Theme.compactWidth ? Theme.spaceSmall : Theme.spaceLarge

    signal closeRequested()

    // Where a drop-down list may lie, in scene coordinates: the card below its title, above its footer.
    function dropDownArea(): rect {
        const top = bodyColumn.mapToItem(null, 0, 0).y
        const bottom = footer.visible ? footerLine.mapToItem(null, 0, 0).y : card.mapToItem(null, 0, card.height).y
        return Qt.rect(card.mapToItem(null, 0, 0).x, top, card.width, Math.max(0, bottom - top))
    }

    anchors.fill: parent

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    onVisibleChanged: if (visible) card.forceActiveFocus()
    Component.onCompleted: if (visible) card.forceActiveFocus()

    data: [
        InputBlocker {
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }
        },
        Rectangle {
            id: card
            objectName: "dialogCard"
            anchors.centerIn: parent
            width: Math.min(frame.preferredWidth, frame.width - 2 * frame.margin)
            height: Math.min(frame.fillHeight ? Infinity : column.implicitHeight, frame.height - 2 * frame.margin)
            radius: Theme.radiusLarge
            color: Theme.surface

            ColumnLayout {
                id: column
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    spacing: 0
                    Layout.fillHeight: false
                    Layout.minimumHeight: Theme.buttonHeight
                    Layout.margins: Theme.spaceSmall
                    Layout.leftMargin: Theme.formPadding

                    Column {
                        topPadding: frame.subtitle === "" ? 0 : Theme.dp(4)
                        bottomPadding: topPadding
                        Layout.fillWidth: true

                        PlainLabel {
                            objectName: "dialogTitle"
                            width: parent.width
                            text: frame.title
                            styleName: "title"
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fontSmall.pixelSize
                        }

                        PlainLabel {
                            objectName: "dialogSubtitle"
                            width: parent.width
                            visible: text !== ""
                            text: frame.subtitle
                            styleName: "small muted"
                        }
                    }

                    Row {
                        id: headerExtras
                    }

                    InfoButton {
                        objectName: "btnInfo"
                        visible: frame.infoMode !== null
                        styleName: frame.showInfo ? "buttonGreen" : "flatButton"
                        onClicked: frame.infoMode.toggle()
                    }

                    DialogButton {
                        objectName: "btnClose"
                        visible: frame.closable
                        iconName: "close"
                        styleName: "flatButton"
                        Accessible.name: "Schließen"
                        onClicked: frame.closeRequested()
                    }
                }

                Divider {}

                ColumnLayout {
                    id: bodyColumn
                    spacing: 0
                    Layout.fillHeight: true
                    Layout.bottomMargin: footer.visible ? 0 : card.radius
                }

                Divider {
                    id: footerLine
                    visible: footer.visible
                }

                // In one line at every font size; the buttons get narrower instead.
                ButtonRow {
                    id: footer
                    objectName: "dialogFooter"
                    visible: children.length > 0
                    wrap: false
                    spacing: frame.compact ? Theme.spaceSmall : Theme.space
                    Layout.margins: Theme.space
                    Layout.leftMargin: Theme.formPadding
                    Layout.rightMargin: Theme.formPadding
                }
            }
        }
    ]
}

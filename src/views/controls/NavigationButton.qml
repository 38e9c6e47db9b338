import QtQuick
import Wendrix.Styles

// An icon over a caption: a module button of the navigation bar, or a cell of the action strip.
Item {
    id: button

    property string label
    property string iconName
    property color iconColor: Theme.textMuted
    property bool active: false
    property bool showSeparator: false
    // Puts the separator this far right of the button, into the space beside it.
    property real separatorOffset: 0
    property bool showBorder: false

    signal clicked()

    implicitWidth: Theme.navigationButtonWidth
    implicitHeight: Theme.navigationButtonHeight
    opacity: enabled ? 1 : 0.35

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: clicked()

    Rectangle {
        objectName: "buttonContainer"
        anchors.fill: parent
        anchors.margins: Theme.dp(3)
        radius: Theme.radius
        color: button.active || area.pressed ? Theme.accentSoft : "transparent"
        border.width: button.showBorder ? Theme.line : 0
        border.color: Theme.divider
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.dp(6)
        spacing: Theme.dp(2)

        Icon {
            objectName: "buttonIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: button.iconName
            color: button.active ? Theme.accent : button.iconColor
            size: Math.min(Theme.dp(32), button.height * 0.5)
        }

        PlainLabel {
            objectName: "navigationLabel"
            width: parent.width
            text: button.label
            styleName: button.active ? "caption bold accent" : "caption"
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.dp(9)
            Accessible.ignored: true
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: -Math.round(button.separatorOffset)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.line
        height: parent.height / 2
        visible: button.showSeparator
        color: Theme.divider
    }

    HitArea {
        id: area
        onClicked: button.clicked()
    }
}

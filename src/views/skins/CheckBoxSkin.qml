import QtQuick
import Wendrix.Styles

// The box of a check box; `inverse` on the accent colour.
Rectangle {
    id: box

    property bool checked: false
    property bool inverse: false
    readonly property color ink: inverse ? Theme.surface : Theme.accent

    implicitWidth: Theme.dp(28)
    implicitHeight: implicitWidth
    radius: Theme.dp(6)
    color: checked ? ink : "transparent"
    border.width: 2 * Theme.line
    border.color: checked || inverse ? ink : Theme.textFaint

    Icon {
        anchors.centerIn: parent
        visible: box.checked
        name: "check"
        color: box.inverse ? Theme.accent : Theme.surface
        size: Theme.dp(22)
    }
}

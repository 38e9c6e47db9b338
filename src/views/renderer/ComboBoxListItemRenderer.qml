import QtQuick
import Wendrix.Controls
import Wendrix.Styles

HitArea {
    id: row

    required property int index
    required property string label
    // The field's choice.
    required property bool current

    objectName: "row" + index
    height: Theme.comboRowHeight
    backgroundColor: Theme.accentSoft
    backgroundAlpha: pressed || current ? 1 : 0

    Accessible.role: Accessible.ListItem
    Accessible.name: label
    Accessible.selected: current

    PlainLabel {
        anchors.fill: parent
        leftPadding: Theme.space
        rightPadding: mark.width + 2 * Theme.space
        text: row.label
        styleName: row.current ? "bold" : ""
        maximumLineCount: 1
    }

    Icon {
        id: mark
        objectName: "currentMark"
        x: row.width - width - Theme.space
        anchors.verticalCenter: parent.verticalCenter
        visible: row.current
        name: "check"
        color: Theme.accent
        size: Theme.dp(24)
    }

    Divider {
        y: row.height - height
        width: row.width
    }
}

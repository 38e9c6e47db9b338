import QtQuick
import Wendrix.Styles

HitArea {
    id: row

    required property int index
    required property string label

    objectName: "row" + index
    height: Theme.comboRowHeight
    backgroundColor: Theme.accentSoft
    backgroundAlpha: pressed ? 1 : 0

    Accessible.role: Accessible.ListItem
    Accessible.name: label

    PlainLabel {
        anchors.fill: parent
        leftPadding: Theme.space
        rightPadding: Theme.space
        text: row.label
        maximumLineCount: 1
    }

    Divider {
        y: row.height - height
        width: row.width
    }
}

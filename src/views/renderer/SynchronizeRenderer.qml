import QtQuick
import Wendrix.Styles

ListRow {
    id: row

    required property string label
    required property string labelStyle

    implicitHeight: line.implicitHeight + 2 * Theme.dp(14)
    highlightable: false

    Accessible.name: label

    PlainLabel {
        id: line
        x: Theme.formPadding
        width: row.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        styleName: row.labelStyle
        wrapMode: Text.Wrap
    }
}

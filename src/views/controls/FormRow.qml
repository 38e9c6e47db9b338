import QtQuick
import QtQuick.Layouts
import Wendrix.Styles

// One cell of a form that holds several controls side by side, or one that has no label of its own.
Item {
    id: cell

    property string label
    property bool wide: false
    default property alias controls: row.data

    implicitWidth: Theme.dp(200)
    implicitHeight: row.y + row.implicitHeight

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    Layout.columnSpan: wide ? Math.max(1, (parent as GridLayout)?.columns ?? 1) : 1

    data: [
        PlainLabel {
            id: caption
            width: cell.width
            visible: text !== ""
            text: cell.label
            styleName: "fieldLabel"
        },
        RowLayout {
            id: row
            y: cell.label === "" ? 0 : Math.ceil(caption.implicitHeight) + Theme.dp(4)
            width: cell.width
            spacing: Theme.space
        }
    ]
}

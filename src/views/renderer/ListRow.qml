import QtQuick
import Wendrix.Controls
import Wendrix.Styles

// What the rows of a RecordListView share: the tap, the highlight and the separator.
RowSurface {
    id: row

    required property int index
    required property bool current

    property bool highlightable: true
    // A tap on the row does what the row format's action says, instead of selecting it.
    property bool tapActs: false
    readonly property RowModel rows: ListView.view ? ListView.view.model as RowModel : null

    objectName: "row" + index
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: Theme.rowHeight

    Accessible.role: Accessible.ListItem
    Accessible.selected: current

    onClicked: tapActs ? rows.act(index) : rows.tap(index)

    Rectangle {
        anchors.fill: parent
        visible: row.highlightable && (row.current || row.pressed)
        color: row.current ? Theme.accentSoft : Theme.background

        Rectangle {
            width: Theme.dp(4)
            height: parent.height
            visible: row.current
            color: Theme.accent
        }
    }

    Rectangle {
        y: row.height - height
        width: row.width
        height: 1
        color: Theme.separator
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

Rectangle {
    id: form

    required property EditSlideInDialog editDialog
    // So much of the strip lies beyond the right edge of the app.
    readonly property int overhang: 4
    readonly property int buttonGap: 20

    objectName: "editDialog"
    width: editDialog.buttonSize.width
    visible: editDialog.shown
    color: Theme.background

    // Carries the title bar on to the edge.
    Rectangle {
        id: head
        width: parent.width
        height: Theme.titlebarHeight
        color: Theme.accent
    }

    Rectangle {
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: Theme.line
        color: Theme.divider
    }

    Column {
        id: column

        // On a low screen the gaps go first, then the cells give way, so that none is out of reach.
        readonly property real room: (form.height - head.height) / Math.max(1, cells.count)
        readonly property real cellHeight: Math.min(form.editDialog.buttonSize.height, room)

        anchors.top: head.bottom
        topPadding: spacing / 2
        spacing: Math.min(form.buttonGap, room - cellHeight)

        Repeater {
            id: cells
            model: form.editDialog.cells

            NavigationButton {
                required property var modelData

                objectName: modelData.name
                width: form.width - form.overhang
                height: column.cellHeight
                enabled: !modelData.isCall || form.editDialog.canCall
                label: modelData.label
                iconName: modelData.icon
                iconColor: Theme.accent
                onClicked: form.editDialog.clickHandler(modelData.action)
            }
        }
    }
}

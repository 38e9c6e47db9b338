import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles

// A list of records with reused rows. It keeps the model's current row in view.
ListView {
    id: list

    property RowModel rows
    property string emptyText: "Keine Einträge"
    property string emptyIcon: "list"

    function revealCurrent() {
        if (rows && rows.revealsCurrent && rows.currentIndex >= 0 && height > 0)
            positionViewAtIndex(rows.currentIndex, ListView.Contain)
    }

    model: rows
    currentIndex: -1
    clip: true
    reuseItems: true
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: Theme.dp(5000)

    Layout.fillWidth: true
    Layout.fillHeight: true

    T.ScrollBar.vertical: ScrollBarSkin {
        // A long list is crossed by dragging the bar; in a short one it would only take taps from the rows.
        interactive: list.count > 100
    }

    Accessible.role: Accessible.List

    Connections {
        target: list.rows

        function onCurrentIndexChanged() {
            list.revealCurrent()
        }
    }

    Column {
        objectName: "emptyState"
        parent: list
        anchors.centerIn: parent
        width: list.width - 2 * Theme.spaceLarge
        visible: list.count === 0 && list.emptyText !== ""
        spacing: Theme.space

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: list.height > Theme.dp(160)
            name: list.emptyIcon
            color: Theme.border
            size: Theme.dp(52)
        }

        PlainLabel {
            width: parent.width
            text: list.emptyText
            styleName: "muted"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}

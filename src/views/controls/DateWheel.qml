pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles

// One wheel of the date picker. The selected row is the second of the three that show.
ListView {
    id: view

    required property FieldDate field
    required property int wheel

    signal tapped()

    function position() {
        if (!field || moving)
            return
        model = field.rowCount(wheel)
        currentIndex = field.selectedRow(wheel)
        positionViewAtIndex(currentIndex, ListView.SnapPosition)
    }

    height: 3 * Theme.listRowHeight
    clip: true
    reuseItems: true
    cacheBuffer: 0
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: Theme.listRowHeight
    preferredHighlightEnd: 2 * Theme.listRowHeight
    highlightMoveDuration: 0
    keyNavigationEnabled: false

    delegate: DateListItemRenderer {
        required property int index

        width: view.width
        text: view.field ? view.field.rowText(view.wheel, index) : ""
        onClicked: view.tapped()
    }

    T.ScrollBar.vertical: ScrollBarSkin {
        visible: view.moving
    }

    Accessible.role: Accessible.SpinBox

    // A wheel that is still spinning when its dialog closes must not change the next record's date.
    onVisibleChanged: if (!visible && moving) cancelFlick()
    onMovementEnded: visible ? field.turn(wheel, currentIndex) : position()
    onFieldChanged: position()
    Component.onCompleted: position()

    Connections {
        target: view.field

        function onChanged() {
            view.position()
        }
    }
}

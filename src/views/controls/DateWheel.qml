pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles

// One wheel of the date picker. The selected row is the second of the three that show. The mouse wheel turns
// it, a row a notch, only once the user has touched it, until the next press or wheel elsewhere: before that
// it scrolls the form, which may bring the wheel under a resting pointer.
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
        onPressBegan: guard.open = true
        onClicked: view.tapped()
    }

    T.ScrollBar.vertical: ScrollBarSkin {
        visible: view.moving
    }

    Accessible.role: Accessible.SpinBox

    // A wheel that is still spinning when its dialog closes must not change the next record's date.
    onVisibleChanged: {
        guard.open = false
        if (!visible && moving)
            cancelFlick()
    }
    onDraggingChanged: if (dragging) guard.open = true
    onMovementEnded: visible ? field.turn(wheel, currentIndex) : position()
    onFieldChanged: position()
    Component.onCompleted: position()

    WheelGuard {
        id: guard
        target: view
        onTurned: rows => {
            if (!view.moving)
                view.field.turn(view.wheel, Math.max(0, Math.min(view.count - 1, view.currentIndex + rows)))
        }
    }

    Connections {
        target: view.field

        function onChanged() {
            view.position()
        }
    }
}

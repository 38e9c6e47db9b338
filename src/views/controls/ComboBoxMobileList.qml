pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles

// The list of a drop-down field, as high as its rows. It opens below its field, or above it where there is
// more room there, and covers neither the field nor the footer of the dialog that holds it.
T.Popup {
    id: popup

    // Its parent is the field's box.
    property ChoiceModel dataProvider

    readonly property real rowsHeight: Math.max(1, typeList.count) * Theme.comboRowHeight

    signal rowTapped(int row)

    // Where the list may lie: the body of the dialog, else the screen. All is measured in the popups' layer, which
    // is laid out in the device's pixels like the stage, however small the window shows them.
    function area(): rect {
        const layer = T.Overlay.overlay
        for (let item = parent; item; item = item.parent) {
            const frame = item as DialogFrame
            if (frame)
                return layer.mapFromItem(null, frame.dropDownArea())
        }
        return Qt.rect(Theme.spaceSmall, Theme.spaceSmall, layer.width - 2 * Theme.spaceSmall,
                       layer.height - 2 * Theme.spaceSmall)
    }

    function place() {
        const bounds = area()
        const top = parent.mapToItem(T.Overlay.overlay, 0, 0).y
        const bottom = top + parent.height
        const below = bounds.y + bounds.height - bottom
        const above = top - bounds.y
        const opensBelow = rowsHeight <= below || below >= above
        height = Math.max(0, Math.min(rowsHeight, opensBelow ? below : above))
        y = opensBelow ? parent.height : -height
    }

    margins: -1
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside

    onAboutToShow: place()
    onOpened: typeList.positionViewAtIndex(Math.max(0, dataProvider.currentIndex), ListView.Contain)
    onRowsHeightChanged: if (visible) place()

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radius
    }

    ListView {
        id: typeList
        objectName: "typeList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: popup.visible ? popup.dataProvider : null
        delegate: ComboBoxListItemRenderer {
            width: typeList.width
            onClicked: popup.rowTapped(index)
        }

        T.ScrollBar.vertical: ScrollBarSkin {}
    }

    PlainLabel {
        anchors.centerIn: parent
        visible: typeList.count === 0
        text: "Keine Einträge"
        styleName: "prompt"
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: Theme.radius
        border.width: Theme.line
        border.color: Theme.accent
    }
}

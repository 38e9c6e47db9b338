pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles

// The list of a drop-down field. It moves up where the window has no room for it below the field.
T.Popup {
    id: popup

    property ChoiceModel dataProvider

    signal rowTapped(int row)

    height: Theme.comboListHeight
    margins: 0
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside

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

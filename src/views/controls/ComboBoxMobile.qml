import QtQuick
import Wendrix.Controls
import Wendrix.Styles

// The drop-down field. In the editable form the text part takes typing and only the arrow opens the list.
FieldFrame {
    id: combo

    property ChoiceModel dataProvider
    property bool editable: false
    readonly property bool listOpen: popup.visible

    // Every tap that opens the list.
    signal clicked()
    // The user has chosen a row.
    signal chosen()

    function openList() {
        dummyButton.forceActiveFocus()
        clicked()
        popup.open()
    }

    field: dataProvider ? dataProvider.field : null
    editor: tiComboBox
    maxChars: 9999
    rightInset: Theme.comboArrowWidth
    highlighted: listOpen || tiComboBox.activeFocus

    Accessible.role: Accessible.ComboBox
    Accessible.onPressAction: openList()

    onInfoTapped: openList()
    onVisibleChanged: popup.close()

    Connections {
        target: combo.dataProvider

        function onCloseRequested() {
            popup.close()
        }
    }

    // Takes the focus from the text inputs, so that the soft keyboard closes.
    Item {
        id: dummyButton
        activeFocusOnTab: true
        Keys.onSpacePressed: combo.openList()
    }

    AndroidTextInputSkin {
        id: tiComboBox
        objectName: "tiComboBox"
        anchors.fill: parent
        anchors.rightMargin: combo.rightInset
        readOnly: !combo.editable
        activeFocusOnTab: combo.editable
    }

    Icon {
        x: parent.width - (Theme.comboArrowWidth + width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: combo.listOpen ? "chevron-up" : "chevron-down"
        color: enabled ? Theme.accent : Theme.border
        size: Theme.dp(24)
    }

    HitArea {
        objectName: "arrowButton"
        x: parent.width - width
        width: combo.editable ? Theme.comboArrowWidth : parent.width
        onClicked: combo.openList()
    }

    ComboBoxMobileList {
        id: popup
        width: combo.width
        dataProvider: combo.dataProvider

        onRowTapped: row => {
            combo.dataProvider.tap(row)
            combo.chosen()
            popup.close()
        }
    }
}

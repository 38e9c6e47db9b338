import QtQuick
import Wendrix.Styles

// A row that only shows its record's `selected`; the dialog that hears the tap flips it.
ListRow {
    id: row

    required property bool selected
    required property string label
    property alias labelStyle: name.styleName
    property alias checkBoxName: box.objectName

    implicitHeight: Theme.dp(58)
    highlightable: false

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checked: selected

    CheckBoxSkin {
        id: box
        x: Theme.spacerWidth + Theme.space
        anchors.verticalCenter: parent.verticalCenter
        checked: row.selected
    }

    PlainLabel {
        id: name
        x: 2 * box.x + box.width
        width: row.width - x - Theme.formPadding
        height: row.height
        text: row.label
        maximumLineCount: 1
    }
}

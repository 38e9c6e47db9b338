import QtQuick
import Wendrix.Styles

TwoLineRow {
    id: row

    required property bool selected
    required property string amount

    leftInset: box.x + box.width + Theme.spacerWidth + Theme.space
    rightInset: width - amountLabel.x + Theme.spacerWidth + Theme.spaceSmall
    tapActs: true

    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected

    CheckBoxSkin {
        id: box
        objectName: "cashListCheckbox"
        x: Theme.spacerWidth + Theme.space
        anchors.verticalCenter: parent.verticalCenter
        checked: row.selected
    }

    PlainLabel {
        id: amountLabel
        objectName: "amountLabel"
        x: row.width - width - Theme.formPadding
        height: row.height
        text: row.amount
        styleName: "cashItemListAmount"
    }
}

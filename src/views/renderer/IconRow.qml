import QtQuick
import Wendrix.Styles

// A two-line row whose record may have an icon at the left edge. A tap on it does not select the row.
TwoLineRow {
    id: row

    required property bool hasIcon
    property string iconName
    property string iconDescription

    leftInset: hasIcon ? Theme.infoGroupWidth : Theme.formPadding
    rightInset: Theme.formGap / 2

    HitArea {
        objectName: row.iconName + "Icon"
        width: Theme.infoGroupWidth
        visible: row.hasIcon

        Accessible.role: Accessible.Button
        Accessible.name: row.iconDescription

        onClicked: row.rows.act(row.index)

        Icon {
            anchors.centerIn: parent
            name: row.iconName
            color: Theme.accent
        }
    }
}

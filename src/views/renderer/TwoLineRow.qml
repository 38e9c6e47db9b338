import QtQuick
import Wendrix.Styles

// A row of two lines, with room at either side for what a renderer adds.
ListRow {
    id: row

    required topText
    required topStyle
    required bottomText
    required bottomStyle

    property real leftInset: Theme.formPadding
    property real rightInset: Theme.formPadding
    property real topRightInset: 0

    implicitHeight: Math.round(1.4 * (Theme.fontBody.pixelSize + Theme.fontSmall.pixelSize)) + Theme.dp(20)

    Accessible.name: topText
    Accessible.description: bottomText

    Column {
        x: row.leftInset
        width: row.width - x - row.rightInset
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel {
            objectName: "topLabel"
            width: parent.width - row.topRightInset
            text: row.topText
            styleName: row.topStyle
            maximumLineCount: 1
        }

        PlainLabel {
            objectName: "bottomLabel"
            width: parent.width
            text: row.bottomText
            styleName: row.bottomStyle
            maximumLineCount: 1
        }
    }
}

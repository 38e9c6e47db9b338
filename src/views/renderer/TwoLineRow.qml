import QtQuick
import Wendrix.Controls
import Wendrix.Styles

// A row of two lines, with room at either side for what a renderer adds.
ListRow {
    id: row

    required topText
    required topStyle
    required bottomText
    required bottomStyle

    leftInset: Theme.formPadding
    rightInset: Theme.formPadding

    implicitHeight: Math.round(1.4 * (Theme.fontBody.pixelSize + Theme.fontSmall.pixelSize)) + Theme.dp(20)

    Accessible.name: topText
    Accessible.description: bottomText

    // The labels, which the rows of a list hand to one another with the texts they are laid out for: so
    // everything here is of the face and of the row that shows it now, never of this file's row.
    RowFace {
        id: face
        x: face.row ? face.row.leftInset : 0
        width: face.row ? face.row.width - x - face.row.rightInset : 0
        height: lines.height
        anchors.verticalCenter: parent.verticalCenter

        Column {
            id: lines
            width: face.width

            PlainLabel {
                objectName: "topLabel"
                width: face.width - (face.row ? face.row.topRightInset : 0)
                text: face.topText
                styleName: face.topStyle
                maximumLineCount: 1
            }

            PlainLabel {
                objectName: "bottomLabel"
                width: face.width
                text: face.bottomText
                styleName: face.bottomStyle
                maximumLineCount: 1
            }
        }
    }
}

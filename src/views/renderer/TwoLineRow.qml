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
    // everything here is of the face, which takes the size and insets of the row that shows it now, and
    // never of this file's row.
    RowFace {
        id: face

        Column {
            x: face.leftInset
            width: face.width - x - face.rightInset
            anchors.verticalCenter: parent.verticalCenter

            PlainLabel {
                objectName: "topLabel"
                width: parent.width - face.topRightInset
                text: face.topText
                styleName: face.topStyle
                maximumLineCount: 1
            }

            PlainLabel {
                objectName: "bottomLabel"
                width: parent.width
                text: face.bottomText
                styleName: face.bottomStyle
                maximumLineCount: 1
            }
        }
    }
}

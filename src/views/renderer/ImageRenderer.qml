import QtQuick
import Wendrix.Styles

ListRow {
    id: row

    required property url photo
    required property string label
    required property string labelStyle

    implicitHeight: Theme.photoHeight + 2 * Theme.dp(8)

    Accessible.name: label

    Rectangle {
        id: box
        x: Theme.space
        width: Math.round(height * 4 / 3)
        height: Theme.photoHeight
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.surfaceMuted

        Image {
            id: picture
            objectName: "photo"
            anchors.fill: parent
            source: row.photo
            sourceSize.width: box.width
            sourceSize.height: box.height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            autoTransform: true
        }

        Icon {
            objectName: "noImage"
            anchors.centerIn: parent
            visible: picture.status === Image.Null || picture.status === Image.Error
            name: "photo"
            color: Theme.border
            size: box.height / 2
        }
    }

    PlainLabel {
        x: box.x + box.width + Theme.dp(16)
        width: row.width - x - Theme.formPadding
        height: row.height
        text: row.label
        styleName: row.labelStyle
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}

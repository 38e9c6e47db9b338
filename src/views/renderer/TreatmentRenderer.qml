import QtQuick
import Wendrix.Styles

TwoLineRow {
    id: row

    required property bool hasPhotos

    rightInset: hasPhotos ? width - camera.x + Theme.spaceSmall : Theme.formPadding

    Icon {
        id: camera
        objectName: "cameraIcon"
        x: row.width - width - Theme.dp(14)
        anchors.verticalCenter: parent.verticalCenter
        visible: row.hasPhotos
        name: "camera"
        size: Theme.dp(24)
    }
}

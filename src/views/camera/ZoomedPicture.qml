import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Views

// A picture that fits this area at the scale 1, and can be dragged about when it is larger.
Flickable {
    id: area

    required property Zoom zoom
    property alias picture: image.picture

    // A finger has come down on the picture; it may go on to drag it.
    signal touched()

    readonly property real factor: image.implicitWidth > 0
        ? zoom.scale * Math.min(width / image.implicitWidth, height / image.implicitHeight) : 0

    contentWidth: Math.max(width, image.width)
    contentHeight: Math.max(height, image.height)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Layout.fillWidth: true
    Layout.fillHeight: true

    Accessible.role: Accessible.Graphic
    Accessible.name: "Bild"

    onContentWidthChanged: contentX = (contentWidth - width) / 2
    onContentHeightChanged: contentY = (contentHeight - height) / 2

    HitArea {
        width: area.contentWidth
        height: area.contentHeight
        onPressBegan: area.touched()
    }

    PictureItem {
        id: image
        x: Math.round((area.contentWidth - width) / 2)
        y: Math.round((area.contentHeight - height) / 2)
        width: Math.floor(implicitWidth * area.factor)
        height: Math.floor(implicitHeight * area.factor)
    }
}

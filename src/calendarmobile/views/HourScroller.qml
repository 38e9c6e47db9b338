import QtQuick

Flickable {
    objectName: "scroller"
    anchors.fill: parent
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true
}

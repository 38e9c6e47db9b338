import QtQuick
import Wendrix.Controls

// A tap surface over its parent. A tap ends here.
TapSurface {
    id: area

    property color backgroundColor: "white"
    property real backgroundAlpha: 0

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        anchors.fill: parent
        visible: area.backgroundAlpha > 0
        color: area.backgroundColor
        opacity: area.backgroundAlpha
    }
}

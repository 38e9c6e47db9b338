import QtQuick
import Wendrix.Styles

HitArea {
    property alias text: rendererLabel.text

    height: Theme.listRowHeight

    PlainLabel {
        id: rendererLabel
        anchors.fill: parent
        styleName: "control"
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
    }
}

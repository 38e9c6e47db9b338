import QtQuick
import Wendrix.Styles

// The track of a switch, with its state in words.
Rectangle {
    id: track

    property bool checked: false
    readonly property int inset: Theme.dp(4)

    implicitWidth: implicitHeight + Math.round(2.2 * Theme.fontControl.pixelSize)
    implicitHeight: Theme.dp(40)
    radius: height / 2
    color: checked ? Theme.accent : Theme.surfaceMuted
    border.width: Theme.line
    border.color: checked ? Theme.accent : Theme.border

    PlainLabel {
        objectName: "switchState"
        x: track.checked ? track.inset : track.height - track.inset
        width: track.width - track.height
        height: track.height
        text: track.checked ? "An" : "Aus"
        styleName: track.checked ? "control inverse" : "control muted"
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        x: track.checked ? track.width - width - track.inset : track.inset
        y: track.inset
        width: height
        height: track.height - 2 * track.inset
        radius: height / 2
        color: track.checked ? Theme.surface : Theme.textFaint
    }
}

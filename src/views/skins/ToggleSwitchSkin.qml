import QtQuick
import Wendrix.Styles

// The track of a switch, with its state in words.
Rectangle {
    id: track

    property bool checked: false
    readonly property int inset: Theme.dp(4)
    // Between the caption and the knob, and between the caption and the track's end.
    readonly property int padding: Theme.dp(8)

    // Wide enough for the longer caption at any font size, so that neither moves the track.
    implicitWidth: implicitHeight + Math.ceil(Math.max(onWidth.advanceWidth, offWidth.advanceWidth)) + 2 * padding
    implicitHeight: Theme.dp(40)
    radius: height / 2
    color: checked ? Theme.accent : Theme.surfaceMuted
    border.width: Theme.line
    border.color: checked ? Theme.accent : Theme.border

    TextMetrics {
        id: onWidth
        font: caption.font
        text: "An"
    }

    TextMetrics {
        id: offWidth
        font: caption.font
        text: "Aus"
    }

    PlainLabel {
        id: caption
        objectName: "switchState"
        x: track.checked ? track.inset : track.height - track.inset
        width: track.width - track.height
        height: track.height
        // The label reaches the knob on one side and stops at the inset on the other.
        leftPadding: track.checked ? track.padding - track.inset : track.padding
        rightPadding: track.checked ? track.padding : track.padding - track.inset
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

import QtQuick
import QtQuick.Templates as T
import Wendrix.Styles

// A slim bar that shows whenever there is more to see.
T.ScrollBar {
    id: bar

    // Lengths that the bindings below only choose between: a list that a search empties and fills again
    // flips the bar between its states, and each call of the theme is a call into script.
    readonly property int thinWidth: Theme.dp(10)
    readonly property int wideWidth: Theme.dp(20)
    readonly property int handleWidth: Theme.dp(4)
    readonly property int pressedHandleWidth: Theme.dp(8)

    implicitWidth: interactive ? wideWidth : thinWidth
    padding: Theme.dp(3)
    leftPadding: width - rightPadding - (pressed ? pressedHandleWidth : handleWidth)
    minimumSize: Math.min(0.5, Theme.touchSize / Math.max(1, height))
    interactive: false
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: bar.pressed ? Theme.accent : Theme.border
    }
}
